#include "PlayForm.h"

#include "DefaultContent.h"

#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/PathAnimation.h"

namespace velmora::bench {

namespace {

// Where a tap lands on a card's picture: inside every card size.
constexpr QPointF TapPoint { 10, 10 };
// Longer than a flight of the panel's icons and the tap window between two taps.
constexpr int PanelSettleMs = 1200;

} // namespace

// A window whose drawing area is the view, alone on a screen of its size; nothing moves or closes it.
class PlayForm::ViewWindow final : public FormWindow {
public:
    explicit ViewWindow(QSize view)
        : m_view(view)
    {
    }
    QSize frameSize() const override { return m_view; }
    QSize clientSize() const override { return m_view; }
    QSize screenSize() const override { return m_view; }
    void moveTo(QPoint) override { }
    void requestClose() override { }
    bool isFullScreen() const override { return false; }
    void showFullScreen() override { }
    void showNormalSized(QSize) override { }
    double captionHeight() const override { return 0; }

private:
    QSize m_view;
};

// A landscape screen at one device pixel per view pixel, as a desktop window has.
class PlayForm::ViewScreen final : public ScreenService {
public:
    int orientation() const override { return static_cast<int>(ScreenOrientation::Landscape); }
    double scale() const override { return 1; }
};

// The form gets plain pointers to the window and screen, so member order builds both before it and
// destroys them after it.
PlayForm::PlayForm(Clock& clock, QSize view, CameraDevice* camera, FaceTracker* faces)
    : m_window(std::make_unique<ViewWindow>(view))
    , m_screen(std::make_unique<ViewScreen>())
    , m_form(std::make_unique<TVelmoraMainForm>(clock,
          Devices { nullptr, m_screen.get(), DeviceClass::Desktop, m_window.get(), camera, nullptr, faces },
          FormPaths { m_home.path(), ProgramPath(), LocaleEnvironment {}, m_home.path() + QStringLiteral("/Pictures") }))
    , m_finger(std::make_unique<PointerRouter>(m_form->scene()))
{
}

PlayForm::PlayForm(Clock& clock, const Devices& devices)
    : m_form(std::make_unique<TVelmoraMainForm>(
        clock, devices, FormPaths { m_home.path(), ProgramPath(), LocaleEnvironment {}, m_home.path() + QStringLiteral("/Pictures") }))
    , m_finger(std::make_unique<PointerRouter>(m_form->scene()))
{
}

// Defined here, where ViewWindow and ViewScreen are complete types, as unique_ptr needs to delete
// them.
PlayForm::~PlayForm() = default;

bool PlayForm::show()
{
    m_form->Form3DShow();
    if (m_window)
        m_form->Form3DResize(m_window->clientSize().width(), m_window->clientSize().height());
    return state().AssetsLoaded;
}

bool PlayForm::tapStart()
{
    if (!state().AssetsLoaded)
        return false;
    tap(*m_form->controls().StartImage);
    return state().OverlayState == osPlay;
}

bool PlayForm::beginPlay()
{
    if (!tapStart())
        return false;
    m_form->help().StopHelp();
    return true;
}

// A child without a card or picture is passed over silently, so callers must check the state to
// learn whether anything happened.
void PlayForm::tapCard(int child)
{
    RectangleNode* picture = nullptr;
    if (const Node* card = m_form->cards().CardLayer(child))
        picture = ItemCards::CardPictureOf(*card);
    if (!picture)
        return;
    const QPointF point = picture->localToAbsolute(TapPoint);
    m_finger->press(point, MouseButton::Left);
    m_finger->release(point, MouseButton::Left);
}

void PlayForm::tap(const Node& node)
{
    const QPointF centre = node.localToAbsolute(node.localRect().center());
    m_finger->press(centre, MouseButton::Left);
    m_finger->release(centre, MouseButton::Left);
}

void PlayForm::press(const Node& node, QPointF local)
{
    m_finger->press(node.localToAbsolute(local), MouseButton::Left);
}

void PlayForm::moveTo(const Node& node, QPointF local)
{
    m_finger->move(node.localToAbsolute(local));
}

void PlayForm::release(const Node& node, QPointF local)
{
    m_finger->release(node.localToAbsolute(local), MouseButton::Left);
}

void PlayForm::turnPage(bool forward)
{
    // The arrows stand at both ends of the row: with eight cards a page, forward taps child 9 and
    // back taps child 0.
    tapCard(forward ? state().CardsPerPage + 1 : 0);
}

bool PlayForm::pageTurning() const
{
    return m_form->controls().LoadBitmapsIntoCardsAnimationTimer->enabled();
}

void PlayForm::tapTools()
{
    tap(*m_form->controls().ToolsIconRectangle);
}

bool PlayForm::enterCameraMode(const std::function<void(int)>& wait)
{
    tapTools();
    wait(PanelSettleMs);
    tapTools();
    wait(PanelSettleMs);
    Node& icon = *m_form->controls().CameraIconRectangle;
    // Shown and raised directly, without opening the settings overlay, so that the tap can meet
    // the icon.
    icon.setVisible(true);
    icon.bringToFront();
    tap(icon);
    return m_form->state().CameraMode == CameraModeSwitch::On;
}

bool PlayForm::panelFlying() const
{
    return m_form->controls().ColoredHairIconRectanglePathAnimation->running();
}

bool PlayForm::hairChanging() const
{
    return m_form->controls().TransitionEffectTimer->enabled();
}

int PlayForm::pageOf(ItemCategory category, int number)
{
    // Numbers count from 1, so First is the index just before the category's first item. With
    // First 20 and eight cards a page, number 4 is item 24, on page 23 / 8 + 1 = 3, and number 5
    // starts page 4.
    const int item = state().ItemCatalogue[category].First + number;
    return (item - 1) / state().CardsPerPage + 1;
}

int PlayForm::childOf(ItemCategory category, int number)
{
    // Item 24 gives 23 % 8 + 1 = 8, the last card, and item 25 gives 1, so the result stays clear
    // of the arrows' children.
    const int item = state().ItemCatalogue[category].First + number;
    return (item - 1) % state().CardsPerPage + 1;
}

} // namespace velmora::bench
