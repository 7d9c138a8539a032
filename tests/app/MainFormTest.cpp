/*
 * Checks what a newly created main form holds before any play: its start state, which controls
 * show and accept hits, animation and timer settings, the scene tree, and where the window goes
 * when it is shown. Each test gets its form from the fixture's createForm() and reads it through
 * state() and controls(). No test here advances time, so the values are the ones creation leaves;
 * only the centring test goes further and calls Form3DShow(). Timers and window positions are
 * tables of cases, each run by one test body.
 */
#include "app/FormDesign.h"
#include "support/FormFixture.h"
#include "game/IconTable.h"
#include "platform/Nodes.h"
#include "platform/animations/BitmapListAnimation.h"
#include "platform/animations/PathAnimation.h"
#include "support/FakeDevices.h"

#include <QFileInfo>

namespace velmora {
namespace {

using testing::FakeWindow;

class MainFormTest : public testing::FormFixture { };

TEST_F(MainFormTest, CreationLeavesTheStartValues)
{
    TVelmoraMainForm& f = createForm();
    const GameState& s = f.state();
    const Controls& ui = f.controls();

    EXPECT_EQ(s.OverlayState, osStart);
    EXPECT_FALSE(s.AssetsLoaded);
    EXPECT_EQ(s.TapWindowMs, 500);
    EXPECT_EQ(s.SavedWindowSize, FormDesignClientSize);
    EXPECT_TRUE(QFileInfo(s.SettingsFolder).isDir()) << "settings folder exists before the window opens";
    EXPECT_EQ(s.ProgramFolder, programFolder());

    EXPECT_FALSE(ui.WarningCalloutRectangle->visible());
    EXPECT_FALSE(ui.WarningCalloutRectangle->hitTest());
    EXPECT_FALSE(ui.StartImage->visible());
    EXPECT_FALSE(ui.StartImage->onClick) << "the start picture cannot be clicked before the load";
    EXPECT_FALSE(ui.LipsRectangle->visible());
    EXPECT_EQ(ui.LipsBitmapListAnimation->duration(), 1.0);
    for (PathAnimation* flight : IconFlights(ui)) {
        // One flight has its own duration, 0.2 instead of 0.3. The target's name goes into the
        // message because the loop would otherwise not tell which flight failed.
        const double expected = flight == ui.SwitchFrontAndBackCameraIconRectanglePathAnimation ? 0.2 : 0.3;
        EXPECT_EQ(flight->duration(), expected) << flight->target().name().toStdString();
    }
    for (RectangleNode* icon : IconRectangles(ui)) {
        EXPECT_FALSE(icon->visible()) << icon->name().toStdString();
        // Visibility and hit-testing are separate settings: all these icons start hidden, yet
        // three of them already have hit-testing on.
        const bool answers = icon == ui.ToolsIconRectangle || icon == ui.YesIconRectangle || icon == ui.NoIconRectangle;
        EXPECT_EQ(icon->hitTest(), answers) << icon->name().toStdString();
    }
}

struct TimerCase {
    const char* name;
    // A pointer to member lets the static table pick a control before any form exists; the test
    // applies it to the controls of the form it creates.
    Timer* Controls::*timer;
    int intervalMs;
    bool enabled;
};

// GoogleTest finds this overload by the argument's namespace and prints the name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TimerCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormTimersTest : public testing::FormFixture, public ::testing::WithParamInterface<TimerCase> { };

TEST_P(FormTimersTest, TimerAfterCreation)
{
    const TimerCase& c = GetParam();
    const Timer& timer = *(createForm().controls().*c.timer);
    EXPECT_EQ(timer.interval(), c.intervalMs);
    EXPECT_EQ(timer.enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Timers, FormTimersTest,
    ::testing::Values(TimerCase { "StartImageTimer", &Controls::StartImageTimer, 30, true },
        TimerCase { "WarningTimer", &Controls::WarningTimer, 100, false },
        TimerCase { "TransitionEffectTimer", &Controls::TransitionEffectTimer, 20, false },
        TimerCase { "LoadBitmapsIntoCardsAnimationTimer", &Controls::LoadBitmapsIntoCardsAnimationTimer, 40, false },
        TimerCase { "BackgroundMusicTimer", &Controls::BackgroundMusicTimer, 10, false },
        TimerCase { "HandPointHelpTimer", &Controls::HandPointHelpTimer, 1000, false },
        TimerCase { "ExitCameraTimer", &Controls::ExitCameraTimer, 100, false }));

// Every named control exists once in the scene, under the name the handlers use.
TEST_F(MainFormTest, EveryControlIsInTheSceneUnderItsName)
{
    TVelmoraMainForm& f = createForm();
    const Controls& ui = f.controls();
    for (Node* node : std::initializer_list<Node*> { ui.OutputImageLayer3D, ui.ToolsLayer3D, ui.HairStylesLayout3D,
             ui.BackgroundImage3D, ui.WarningCalloutRectangle, ui.WarningText, ui.HatRectangle,
             ui.CameraResolutionsLabel }) {
        // An assertion, not an expectation, since the next line dereferences the node.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(f.scene().root().find(node->name()), node);
    }
    EXPECT_EQ(ui.WarningText->parent(), ui.WarningCalloutRectangle);
    EXPECT_EQ(ui.WarningCalloutRectangle->parent(), ui.ToolsLayer3D);
    EXPECT_EQ(ui.StartImage->parent(), ui.OutputImageLayer3D);
}

struct CentreCase {
    QSize frame;
    QSize screen;
    QPoint expected;
};

class CentreTest : public testing::FormFixture, public ::testing::WithParamInterface<CentreCase> { };

// Halves are truncated towards zero, so a window larger than its screen moves up and left.
TEST_P(CentreTest, ShowCentresTheWindowOnItsScreen)
{
    FakeWindow window(GetParam().frame, GetParam().screen);
    createForm(Devices { .Window = &window }).Form3DShow();
    EXPECT_EQ(window.movedTo, GetParam().expected);
}

// With a 641 x 481 frame, (1920 - 641) / 2 = 639.5 and (1080 - 481) / 2 = 299.5 give 639 and 299.
// The oversized frame gives -40.5 and -60.5, hence -40 and -60; rounding down would give -41 and
// -61.
INSTANTIATE_TEST_SUITE_P(Screens, CentreTest,
    ::testing::Values(CentreCase { { 640, 480 }, { 1920, 1080 }, { 640, 300 } },
        CentreCase { { 641, 481 }, { 1920, 1080 }, { 639, 299 } },
        CentreCase { { 2001, 1201 }, { 1920, 1080 }, { -40, -60 } }),
    [](const ::testing::TestParamInfo<CentreCase>& info) {
        // Test names must be unique within the suite, and this one uses the frame alone, so two
        // cases with the same frame on different screens would clash.
        return "Frame" + std::to_string(info.param.frame.width()) + "x" + std::to_string(info.param.frame.height());
    });

} // namespace
} // namespace velmora
