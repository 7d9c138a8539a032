#include "support/PlayFixture.h"

#include "game/ItemCatalogue.h"
#include "platform/GameHost.h"
#include "support/FakeCamera.h"

#include <QImage>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Actions of one run of the test command; a longer run is asked for with VELMORA_MONKEY_ACTIONS, and a failure
// replays exactly with the VELMORA_MONKEY_SEED it prints.
constexpr long DefaultActions = 8000;
// Simulated time between actions: mostly a finger's pace, now and then a long pause in which every animation ends.
constexpr int LongestQuickPauseMs = 1500;
constexpr int LongPauseMs = 90'000;
constexpr int LongPausePercent = 3;
// View sizes a window may be given, from a sliver to larger than any screen.
constexpr int SmallestViewSide = 1;
constexpr int LargestViewSide = 2600;

long FromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// A toddler at the keyboard and the screen: random presses, drags, releases and leaves anywhere and on every
// control, keys, resizes, close requests and a camera that comes and goes, on the manual clock. After every action
// the game's own rules about itself must still hold.
class MonkeyTest : public testing::PlayFixture {
protected:
    CameraDevice* camera() override { return &m_camera; }

    void SetUp() override
    {
        m_seed = static_cast<unsigned>(FromEnvironment("VELMORA_MONKEY_SEED", long(std::random_device {}())));
        m_random.seed(m_seed);
        PlayFixture::SetUp();
        window().onRequestClose = [this] { m_closeAccepted = form().closeRequested(); };
        show();
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    QPointF anywhere()
    {
        // A little beyond the view too: a finger slides off the window's edge.
        return { double(between(-20, m_viewSize.width() + 20)), double(between(-20, m_viewSize.height() + 20)) };
    }

    // Every node a finger could aim at: shown, hit-testable, with an area.
    std::vector<const Node*> targets()
    {
        std::vector<const Node*> found;
        collectTargets(form().scene().root(), found);
        return found;
    }
    static void collectTargets(const Node& node, std::vector<const Node*>& found)
    {
        if (!node.visible())
            return;
        if (node.hitTest() && node.width() > 0 && node.height() > 0)
            found.push_back(&node);
        for (const auto& child : node.children())
            collectTargets(*child, found);
    }
    QPointF onSomeControl()
    {
        const std::vector<const Node*> aims = targets();
        if (aims.empty())
            return anywhere();
        const Node& node = *aims[std::size_t(between(0, int(aims.size()) - 1))];
        return OnScreen(node, QPointF(node.width() * between(5, 95) / 100.0, node.height() * between(5, 95) / 100.0));
    }
    // Now and then straight at the undo, redo or dice icon, shown or not, so the history gets a workout.
    QPointF aim()
    {
        if (percent(8)) {
            const Node* icons[] = { ui().UndoIconRectangle, ui().RedoIconRectangle, ui().DiceIconRectangle };
            return OnScreen(*icons[between(0, 2)]);
        }
        return percent(70) ? onSomeControl() : anywhere();
    }

    void act()
    {
        switch (between(0, 11)) {
        case 0:
        case 1:
        case 2: {
            const QPointF at = aim();
            router().press(at, MouseButton::Left);
            router().release(at, MouseButton::Left);
            ++m_releases;
            break;
        }
        case 3: {
            router().press(aim(), MouseButton::Left);
            for (int step = between(1, 6); step > 0; --step) {
                router().move(aim());
                pause(between(0, 120));
            }
            router().release(aim(), MouseButton::Left);
            ++m_releases;
            break;
        }
        case 4:
            router().press(aim(), MouseButton::Left);
            pause(between(0, 3000));
            if (percent(50))
                router().leaveView();
            router().release(aim(), MouseButton::Left);
            ++m_releases;
            break;
        case 5:
            router().doubleClick(aim(), MouseButton::Left);
            break;
        case 6:
            router().move(anywhere());
            if (percent(30))
                router().leaveView();
            break;
        case 7: {
            // Escape asks to close, which mostly leaves the monkey facing the exit question; keep it rarer.
            const GameKey key = percent(20) ? GameKey::Escape
                : percent(40)               ? (percent(60) ? GameKey::Undo : GameKey::Redo)
                : percent(50)               ? GameKey::Enter
                                            : GameKey::Back;
            form().onKeyDown(key);
            form().onKeyUp(key);
            break;
        }
        case 8:
            m_viewSize = { between(SmallestViewSide, LargestViewSide), between(SmallestViewSide, LargestViewSide) };
            if (percent(60))
                m_viewSize = percent(50) ? QSize(640, 480) : QSize(1280, 720);
            window().size = m_viewSize;
            form().viewResized(m_viewSize.width(), m_viewSize.height());
            break;
        case 9:
            if (percent(25))
                requestClose();
            break;
        case 10:
            cameraMood();
            break;
        default:
            pause(percent(LongPausePercent) ? between(LongestQuickPauseMs, LongPauseMs) : between(0, 400));
            break;
        }
        pause(between(0, LongestQuickPauseMs));
    }

    void requestClose()
    {
        m_closeAccepted = false;
        window().requestClose();
        if (!m_closeAccepted)
            return;
        // The window closes: the doll is saved, and the next run starts from what was saved.
        form().closed();
        ++m_restarts;
        createForm(Devices { nullptr, &screen(), DeviceClass::Desktop, &window(), camera() });
        window().onRequestClose = [this] { m_closeAccepted = form().closeRequested(); };
        form().viewResized(m_viewSize.width(), m_viewSize.height());
        show();
    }

    void cameraMood()
    {
        switch (between(0, 3)) {
        case 0: {
            QImage picture(between(1, 1920), between(1, 1080), QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(between(0, 359), 200, 200));
            m_camera.deliver(picture);
            break;
        }
        case 1:
            if (percent(20))
                m_camera.fail(percent(50) ? CameraFault::Lost : CameraFault::CouldNotStart);
            break;
        case 2:
            if (percent(10))
                m_camera.unplug();
            break;
        default:
            if (m_camera.settings.empty()) {
                m_camera.settings = { { 640, 480, 30, 30, 30 }, { 1280, 720, 30, 15, 30 } };
                m_camera.current = m_camera.settings.front();
                if (m_camera.onCamerasChanged)
                    m_camera.onCamerasChanged();
            }
            break;
        }
    }

    void pause(int ms)
    {
        advance(ms);
        m_simulatedMs += ms;
    }

    // The rules the game keeps about itself; each broken rule names itself.
    void expectRulesHold(const std::string& where)
    {
        const GameState& s = state();
        ++m_checks;
        const OverlayKind overlay = s.OverlayState;
        EXPECT_TRUE(overlay == osStart || overlay == osPlay || overlay == osSettings || overlay == osAbout
            || overlay == osExitConfirm)
            << where << ": overlay state " << static_cast<int>(overlay);
        if (!s.AssetsLoaded)
            return;
        struct Worn {
            ItemCategory category;
            int selected;
            int previous;
            bool alwaysWorn;
        };
        const Worn worn[] = {
            { icHairstyle, s.SelectedHairstyle, s.SelectedHairstyle, true },
            { icMask, s.SelectedMask, s.PreviousMask, false },
            { icMakeup, s.SelectedMakeup, s.PreviousMakeup, false },
            { icEarrings, s.SelectedEarrings, s.PreviousEarrings, false },
            { icNecklace, s.SelectedNecklace, s.PreviousNecklace, false },
            { icDress, s.SelectedDress, s.SelectedDress, true },
            { icHat, s.SelectedHat, s.PreviousHat, false },
        };
        const bool choosing = ui().TransitionEffectTimer->enabled() || ui().LoadBitmapsIntoCardsAnimationTimer->enabled();
        for (const Worn& item : worn) {
            const CategoryEntry& entry = s.ItemCatalogue[item.category];
            const bool inCategory = item.selected > entry.First && item.selected <= entry.First + entry.Count;
            EXPECT_TRUE(inCategory || (!item.alwaysWorn && item.selected == -1))
                << where << ": category " << int(item.category) << " holds item " << item.selected;
            // -2: nothing of the category chosen yet this run.
            if (!choosing && item.previous != -2) {
                EXPECT_EQ(item.previous, item.selected) << where << ": category " << int(item.category);
            }
        }
        expectNoNegativeSize(form().scene().root(), where);
        EXPECT_LE(s.UndoOutfits.size(), HistorySteps) << where;
        // The child's own face is what camera mode shows: nothing of the doll's face or dress comes back over it.
        if (s.CameraMode == CameraModeSwitch::On) {
            for (const Node* face : std::initializer_list<const Node*> { ui().FaceRectangle, ui().EyesRectangle,
                     ui().LipsRectangle, ui().DressRectangle, ui().ColoredEyesRectangle }) {
                EXPECT_FALSE(face->visible()) << where << ": " << face->name().toStdString() << " in camera mode";
            }
        }
        // A dimmed arrow takes no tap.
        for (const Node* icon : { ui().UndoIconRectangle, ui().RedoIconRectangle, ui().DiceIconRectangle }) {
            EXPECT_TRUE(icon->opacity() == 1 || !icon->hitTest()) << where << ": " << icon->name().toStdString();
        }
    }

    void expectNoNegativeSize(const Node& node, const std::string& where)
    {
        EXPECT_TRUE(node.width() >= 0 && node.height() >= 0)
            << where << ": " << node.name().toStdString() << " is " << node.width() << " x " << node.height();
        for (const auto& child : node.children())
            expectNoNegativeSize(*child, where);
    }

    // After a finger lifts, no tool icon is left deaf: the press made the others ignore input only while it lasted.
    void expectToolLayerListens(const std::string& where)
    {
        if (state().OverlayState != osPlay)
            return;
        for (const auto& child : ui().ToolsLayer3D->children()) {
            if (child->kind() == NodeKind::Rectangle && child->visible() && child.get() != ui().ToolsIconRectangle) {
                EXPECT_TRUE(child->hitTest()) << where << ": " << child->name().toStdString() << " stays deaf";
            }
        }
    }

    testing::FakeCamera m_camera { { { 640, 480, 30, 30, 30 }, { 1280, 720, 30, 15, 30 } } };
    std::mt19937 m_random;
    unsigned m_seed = 0;
    QSize m_viewSize { 640, 480 };
    bool m_closeAccepted = false;
    long m_simulatedMs = 0;
    long m_checks = 0;
    long m_releases = 0;
    int m_restarts = 0;
};

TEST_F(MonkeyTest, NothingBreaksTheGamesOwnRules)
{
    const long actions = FromEnvironment("VELMORA_MONKEY_ACTIONS", DefaultActions);
    for (long action = 0; action < actions && !HasFailure(); ++action) {
        const std::string where = "seed " + std::to_string(m_seed) + ", action " + std::to_string(action);
        const long releasesBefore = m_releases;
        act();
        expectRulesHold(where);
        if (m_releases != releasesBefore)
            expectToolLayerListens(where);
    }
    std::printf("monkey: seed %u, %ld actions, %.2f simulated hours, %ld rule checks, %d restarts\n", m_seed, actions,
        double(m_simulatedMs) / 3'600'000, m_checks, m_restarts);
}

} // namespace
} // namespace velmora
