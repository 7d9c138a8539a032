/*
 * Drives the tool panel with simulated fingers and a clock advanced by hand, then reads the icons'
 * places, visibility and hit testing and the game state. A press enlarges an icon; the release
 * puts it back at its home or, after a drag, makes the resting place its new home. A short hold
 * also counts as a tap, and a tap on the tools icon opens or closes the panel. The icons' flights
 * still run 200 ms after that tap and are over by 600, so how far a test advances decides whether
 * it sees them midway or landed.
 */
#include "support/PlayFixture.h"

#include "audio/GameAudio.h"
#include "game/IconTable.h"
#include "platform/animations/PathAnimation.h"

namespace velmora {
namespace {

// Play has begun at 640 x 480, the help is over and the start's sounds have played; a finger presses the icons
// through the pointer router.
class ToolPanelTest : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(2000);
    }

    Node& tools() { return *ui().ToolsIconRectangle; }
    Node& hair() { return *ui().ColoredHairIconRectangle; }

    // A quick tap on `icon`, then time for the flights and the next press's tap window.
    void tapAndSettle(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }
    void openPanel()
    {
        tapAndSettle(tools());
        ASSERT_TRUE(state().ToolsPanelOpen);
    }

    // The settings icons are shown only by the settings overlay, after some release opened the tool layer.
    void showAsTheSettingsOverlayWould(Node& icon)
    {
        // Two taps open the panel and close it again: the releases switch on hit testing for the
        // tool layer, while the panel's own icons end up hidden. Bringing the icon to the front
        // then keeps anything in the same place from taking its press.
        tapAndSettle(tools());
        tapAndSettle(tools());
        icon.setVisible(true);
        icon.bringToFront();
    }

    // Gives view coordinates, so the result can be compared before and during scaling; LocalCentre
    // gives the same point in the icon's own coordinates, which press and drag take.
    static QPointF CentreOf(const Node& icon) { return icon.localToAbsolute(icon.localRect().center()); }
    static QPointF LocalCentre(const Node& icon) { return icon.localRect().center(); }

    // Longer than two limits the tests meet: flights are still running at 200 ms, and a press 300
    // ms after a tap is still refused.
    static constexpr int SettleMs = 600;
};

TEST_F(ToolPanelTest, AQuickTapGrowsTheIconAboutItsCentreAndPutsItBackExactly)
{
    // Enlarging moves the icon's edges, so the centre is what has to hold still during the press;
    // the corner is compared only after the release.
    const QPointF place = tools().position();
    const QPointF centre = CentreOf(tools());
    press(tools());
    EXPECT_EQ(tools().scale(), QPointF(1.3, 1.3));
    EXPECT_NEAR(CentreOf(tools()).x(), centre.x(), 1e-4);
    EXPECT_NEAR(CentreOf(tools()).y(), centre.y(), 1e-4);
    EXPECT_FALSE(ui().LipsRectangle->hitTest()) << "the lips wait while an icon is held";
    EXPECT_FALSE(cardPicture(3).hitTest()) << "the cards wait while the tools icon is held";
    // The other icons are shut out too, so a second finger cannot take one while this one is held.
    EXPECT_FALSE(ui().SettingsIconRectangle->hitTest());

    // 300 ms is still short enough for a tap; a hold of 600 ms, tested further down, is not.
    advance(300);
    release(tools());
    EXPECT_EQ(tools().scale(), QPointF(1, 1));
    // Its home is kept in single precision.
    EXPECT_FLOAT_EQ(static_cast<float>(tools().x()), static_cast<float>(place.x()));
    EXPECT_FLOAT_EQ(static_cast<float>(tools().y()), static_cast<float>(place.y()));
    EXPECT_TRUE(ui().LipsRectangle->hitTest());
    EXPECT_TRUE(ui().SettingsIconRectangle->hitTest()) << "every rectangle of the tool layer takes the pointer";
    EXPECT_TRUE(state().ToolsPanelOpen) << "the tap was acted on";
    EXPECT_EQ(state().PendingEffect, ClickEffect);
}

TEST_F(ToolPanelTest, ALongDragMovesTheIconWithoutATapAndMakesItsNewHome)
{
    openPanel();
    const QPointF centre = CentreOf(hair());
    const QPointF grip = LocalCentre(hair());
    // The grip is in the icon's own coordinates and moves with it, so the same point plus 10 is a
    // further 10 ahead at each step: ten steps carry the icon 100 to the right.
    press(hair(), grip);
    // A finger drags in small steps; the held icon follows each one.
    for (int step = 0; step < 10; ++step)
        drag(hair(), grip + QPointF(10, 0));
    advance(2000);
    release(hair(), grip);

    EXPECT_EQ(hair().scale(), QPointF(1, 1));
    EXPECT_NEAR(CentreOf(hair()).x(), centre.x() + 100, 1e-3) << "it rests where it was dropped";
    EXPECT_NEAR(CentreOf(hair()).y(), centre.y(), 1e-3);
    // Kept as a reference, so the comparison after the panel reopens reads the record as it is
    // then.
    const IconPressState& record = state().IconPress[ColoredHairIconId];
    EXPECT_FLOAT_EQ(record.HomeX, static_cast<float>(hair().x()));
    EXPECT_FLOAT_EQ(record.HomeY, static_cast<float>(hair().y()));
    EXPECT_EQ(state().PendingEffect, -1) << "a hold of two seconds is no tap";

    // The panel closes and opens again: the icon flies back to its new home; a resize puts it back in its slot.
    tapAndSettle(tools());
    tapAndSettle(tools());
    EXPECT_FLOAT_EQ(static_cast<float>(hair().x()), record.HomeX);
    // The layout starts from the slots and not from the homes, so a dragged place lasts only until
    // the next resize.
    form().Form3DResize(640, 480);
    EXPECT_NEAR(CentreOf(hair()).x(), centre.x(), 1e-3);
}

TEST_F(ToolPanelTest, ADragStopsAtTheLeftEdgeOfTheView)
{
    const QPointF grip = LocalCentre(tools());
    press(tools(), grip);
    // Forty steps of 30 ask for 1200, far more than the 640 of the view, and the bound must hold
    // after each step and not just at the end.
    for (int step = 0; step < 40; ++step) {
        drag(tools(), grip - QPointF(30, 0));
        EXPECT_GE(tools().x(), 0);
    }
    // Less than one step of 30 remains, whether the last move was cut short or dropped.
    EXPECT_LT(tools().x(), 30) << "it came close to the edge";
    release(tools(), grip);
    EXPECT_GE(tools().x(), 0);
}

TEST_F(ToolPanelTest, AnIconThatDoesNotDragStaysAndGoesHome)
{
    // The privacy icon: its tap changes no place (the about icon's tap opens the about page, which moves it).
    Node& about = *ui().PrivacyIconRectangle;
    showAsTheSettingsOverlayWould(about);
    const QPointF place = about.position();
    const QPointF grip = LocalCentre(about);
    press(about, grip);
    // Without proof that the press was taken, an icon staying in place would show nothing.
    ASSERT_EQ(about.scale(), QPointF(1.3, 1.3));
    drag(about, grip + QPointF(6, 2));
    release(about, grip);
    EXPECT_FLOAT_EQ(static_cast<float>(about.x()), static_cast<float>(place.x()));
    EXPECT_FLOAT_EQ(static_cast<float>(about.y()), static_cast<float>(place.y()));
}

TEST_F(ToolPanelTest, TwoQuickTapsOpenAndCloseButAHoldDoesNothing)
{
    tap(tools());
    advance(300);
    // The tools icon does not fly when the panel opens, so its click still acts although the press
    // was refused, unlike a click on an icon in flight.
    tap(tools());
    EXPECT_EQ(tools().scale(), QPointF(1, 1)) << "the second press came too soon to be a press";
    EXPECT_FALSE(state().ToolsPanelOpen) << "but its tap still counted";
    // Waits until a press is accepted again; otherwise the hold below could do nothing merely
    // because it came too soon.
    advance(SettleMs);

    press(tools());
    advance(600);
    release(tools());
    EXPECT_FALSE(state().ToolsPanelOpen);
}

// Icons are named by member pointers because the cases are built before any form exists; the test
// resolves them through ui().
struct OpeningCase {
    const char* name;
    CameraModeSwitch cameraMode;
    std::vector<RectangleNode * Controls::*> shown;
    std::vector<RectangleNode * Controls::*> hidden;
};

class PanelOpening : public ToolPanelTest, public ::testing::WithParamInterface<OpeningCase> { };

TEST_P(PanelOpening, TheIconsOfTheModeFlyOutToTheirHomes)
{
    const OpeningCase& c = GetParam();
    // The mode is set before the tap because opening the panel chooses its icons by it.
    state().CameraMode = c.cameraMode;
    tap(tools());
    EXPECT_FALSE(cardPicture(3).hitTest()) << "the cards fly into the tools icon";
    advance(SettleMs);
    for (RectangleNode* Controls::*member : c.shown) {
        const Node& icon = *(ui().*member);
        // The home is indexed by the icon's Id, which is found in IconTable through the member
        // pointer, so only icons with an entry there may be listed as shown.
        const IconPressState& home
            = state().IconPress[static_cast<std::size_t>(std::ranges::find(IconTable, member, &IconEntry::Icon)->Id)];
        EXPECT_TRUE(icon.visible()) << icon.name().toStdString();
        EXPECT_FLOAT_EQ(static_cast<float>(icon.x()), home.HomeX) << icon.name().toStdString();
        EXPECT_FLOAT_EQ(static_cast<float>(icon.y()), home.HomeY) << icon.name().toStdString();
    }
    for (RectangleNode* Controls::*member : c.hidden)
        EXPECT_FALSE((ui().*member)->visible()) << (ui().*member)->name().toStdString();
    EXPECT_FALSE(card(3).visible());
}

// Camera mode gives up the skin and eye icons and gains the photo icon; the camera icon stays
// hidden in both modes. The switch icon has the same slot as the settings icon, so the two must
// not be shown together.
INSTANTIATE_TEST_SUITE_P(Modes, PanelOpening,
    ::testing::Values(OpeningCase { "Doll", CameraModeSwitch::Off,
                          { &Controls::BlackSkinIconRectangle, &Controls::ColoredHairIconRectangle,
                              &Controls::ColoredEyeIconRectangle, &Controls::SettingsIconRectangle },
                          { &Controls::TakePhotoIconRectangle, &Controls::CameraIconRectangle } },
        OpeningCase { "Camera", CameraModeSwitch::On,
            { &Controls::ColoredHairIconRectangle, &Controls::SettingsIconRectangle,
                &Controls::TakePhotoIconRectangle },
            { &Controls::BlackSkinIconRectangle, &Controls::ColoredEyeIconRectangle, &Controls::CameraIconRectangle,
                &Controls::SwitchFrontAndBackCameraIconRectangle } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolPanelTest, ClosingPutsTheColourControlsAwayAtOnceAndTheIconsIntoTheToolsIcon)
{
    openPanel();
    // The controls are forced on so that their going off can be seen. Naming Node* gives the list
    // one element type whatever their classes are.
    for (Node* control : std::initializer_list<Node*> {
             ui().ColorPanel, ui().HueTrackBar, ui().BlackSkinTrackBar, ui().FaceSepiaTrackBar })
        control->setVisible(true);
    // No time passes before the next checks: the controls must go with the tap itself, while the
    // icons are still flying.
    tap(tools());
    for (Node* control : std::initializer_list<Node*> {
             ui().ColorPanel, ui().HueTrackBar, ui().BlackSkinTrackBar, ui().FaceSepiaTrackBar })
        EXPECT_FALSE(control->visible()) << control->name().toStdString();
    EXPECT_TRUE(hair().visible()) << "still flying";
    EXPECT_TRUE(ui().ColoredHairIconRectanglePathAnimation->running());
    advance(SettleMs);
    EXPECT_FALSE(hair().visible());
    EXPECT_EQ(hair().position(), tools().position()) << "it vanished inside the tools icon";
    EXPECT_TRUE(card(3).visible());
    EXPECT_TRUE(cardPicture(3).hitTest());
}

// A second quick tap lands on an icon that is still flying: its press is dropped, and its click must not act either,
// or the icon's flight would end over what the click opened.
TEST_F(ToolPanelTest, NoClickReachesAnIconStillInFlight)
{
    Node& settings = *ui().SettingsIconRectangle;
    tap(tools());
    advance(200);
    ASSERT_TRUE(ui().SettingsIconRectanglePathAnimation->running());
    // Confirms that the finger would hit the flying icon, so a tap without effect was refused and
    // not caught by something lying above it.
    ASSERT_EQ(router().nodeAt(OnScreen(settings)), &settings);
    tap(settings);
    EXPECT_EQ(state().OverlayState, osPlay) << "opening: the settings stay closed";
    advance(SettleMs);
    // The refused tap must not disturb the flight either, which still ends with the icon shown.
    EXPECT_TRUE(settings.visible());

    // The same in the other direction: here an accepted click would switch the hair colour on just
    // as the panel is being put away.
    tap(tools());
    advance(200);
    ASSERT_TRUE(ui().ColoredHairIconRectanglePathAnimation->running());
    ASSERT_EQ(router().nodeAt(OnScreen(hair())), &hair());
    tap(hair());
    advance(SettleMs);
    EXPECT_FALSE(state().ToolsPanelOpen);
    EXPECT_FALSE(state().ColouredHairOn) << "closing: the hair colour stays off";
    EXPECT_FALSE(ui().ColorPanel->visible());
    EXPECT_FALSE(hair().visible());
}

// An overlay that comes up while the icons fly keeps them hidden when their flights end; leaving it shows the panel.
TEST_F(ToolPanelTest, AFlightEndingUnderAnOverlayLeavesItsIconHidden)
{
    tap(tools());
    advance(100);
    // The form declines to close and raises the exit question instead, 100 ms into the flights and
    // so before they end.
    ASSERT_FALSE(form().closeRequested());
    ASSERT_EQ(state().OverlayState, osExitConfirm);
    advance(SettleMs);
    EXPECT_FALSE(ui().SettingsIconRectangle->visible());
    EXPECT_FALSE(hair().visible());

    // Answering no returns to play, and since the panel was open, its icons must come back without
    // another tap on the tools icon.
    tapAndSettle(*ui().NoIconRectangle);
    ASSERT_EQ(state().OverlayState, osPlay);
    EXPECT_TRUE(ui().SettingsIconRectangle->visible());
    EXPECT_TRUE(hair().visible());
}

TEST_F(ToolPanelTest, APanelTapWhileThePageTurnsIsIgnored)
{
    tap(cardPicture(9));
    // Proves that the page turn has begun, so the tap on the tools icon really falls within it.
    ASSERT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    advance(SettleMs / 2);
    state().PendingEffect = -1;
    tap(tools());
    EXPECT_FALSE(state().ToolsPanelOpen);
}

TEST_F(ToolPanelTest, TheSoundIconGrowsAndGoesHomeWithoutTakingTheToolLayer)
{
    Node& mute = *ui().SoundMuteIconRectangle;
    showAsTheSettingsOverlayWould(mute);
    const QPointF place = mute.position();
    // Pressing this icon must leave PressedIcon and the lips' hit testing as they were, whereas
    // holding the tools icon switches the lips off.
    const int pressedBefore = state().PressedIcon;
    press(mute);
    EXPECT_EQ(mute.scale(), QPointF(1.3, 1.3));
    EXPECT_EQ(state().PressedIcon, pressedBefore);
    EXPECT_TRUE(ui().LipsRectangle->hitTest());
    // A full second, longer than the 600 ms hold that the tools icon no longer takes as a tap.
    advance(1000);
    release(mute);
    EXPECT_EQ(mute.scale(), QPointF(1, 1));
    EXPECT_FLOAT_EQ(static_cast<float>(mute.x()), static_cast<float>(place.x()));
    EXPECT_TRUE(state().SoundMuted) << "its tap skips the time part of the test";
}

} // namespace
} // namespace velmora
