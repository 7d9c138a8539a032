/*
 * Plays the game's camera mode through taps and a fake camera, then reads the outcome from the
 * game state, the visibility of the layers and single pixels of the background. A test enters the
 * mode with the camera icon, hands over frames or faults itself and moves time on with advance(),
 * so the order of these calls decides what is seen. Two further fixtures replace the device by
 * overriding camera(): one has none, the other offers several capture sizes.
 */
#include "support/CameraFixture.h"

#include "game/ItemCatalogue.h"
#include "game/LayoutConstants.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"

#include <functional>

namespace velmora {
namespace {

using testing::At;
using testing::RedLeftBlueRight;

class CameraModeTest : public testing::CameraFixture { };

// Goes through the settings step by step instead of using tapCameraIcon(), because the switch icon
// has to be seen both before and after the camera icon is tapped.
TEST_F(CameraModeTest, CameraModeShowsTheLivePictureBehindTheHairAndHidesTheDollsOwnLayers)
{
    openSettings();
    ASSERT_FALSE(ui().SwitchFrontAndBackCameraIconRectangle->visible()) << "no camera to switch yet";
    tapAndSettle(*ui().CameraIconRectangle);
    EXPECT_TRUE(ui().SwitchFrontAndBackCameraIconRectangle->visible());
    closeSettings();
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
    EXPECT_TRUE(m_camera.active());
    for (const Node* layer : { ui().FaceRectangle, ui().DressRectangle, ui().EyesRectangle, ui().LipsRectangle })
        EXPECT_FALSE(layer->visible()) << layer->name().toStdString();
    EXPECT_TRUE(ui().HairImageViewer->visible()) << "the hairstyle stays over the picture";
    EXPECT_EQ(ui().Form->fill().colour, QColor(Qt::black));

    // The test picture is red on the left and blue on the right, so one pixel from each half tells
    // whether it was mirrored. Placed at 240 and 1440 wide, it ends at x = 1680, which leaves the
    // points at x = 100 and x = 1820 in the black bars.
    m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    EXPECT_EQ(state().CameraDestRect, QRectF(240, 0, 1440, 1080)) << "a 4:3 picture fills the height, centred";
    EXPECT_EQ(backgroundAt(leftOfPicture()), QColor(Qt::blue)) << "the front camera is mirrored";
    EXPECT_EQ(backgroundAt(rightOfPicture()), QColor(Qt::red));
    EXPECT_EQ(backgroundAt({ 100, 540 }), QColor(Qt::black)) << "bars at the sides";
    EXPECT_EQ(backgroundAt({ 1820, 540 }), QColor(Qt::black));
}

// The same red and blue picture is delivered after each switch, so a change of sides on the
// background can only come from the mirroring that goes with the chosen camera.
TEST_F(CameraModeTest, TheBackCameraIsNotMirroredAndTheSwitchPicksItAgainAndBack)
{
    tapCameraIcon();
    tapInSettings(*ui().SwitchFrontAndBackCameraIconRectangle);
    EXPECT_FALSE(state().FrontCameraSelected);
    EXPECT_EQ(m_camera.kind(), CameraKind::Back);
    EXPECT_TRUE(m_camera.active()) << "the running camera runs on after the switch";
    m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    EXPECT_EQ(backgroundAt(leftOfPicture()), QColor(Qt::red));
    EXPECT_EQ(backgroundAt(rightOfPicture()), QColor(Qt::blue));

    tapInSettings(*ui().SwitchFrontAndBackCameraIconRectangle);
    EXPECT_EQ(m_camera.kind(), CameraKind::Front);
    m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    EXPECT_EQ(backgroundAt(leftOfPicture()), QColor(Qt::blue));
}

TEST_F(CameraModeTest, LeavingCameraModeBringsTheRoomAndTheDollBack)
{
    tapCameraIcon();
    // A frame is shown first, so that the room's picture at the end proves the live one was
    // replaced.
    m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    tapCameraIcon();
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::Off);
    EXPECT_FALSE(m_camera.active());
    EXPECT_FALSE(ui().SwitchFrontAndBackCameraIconRectangle->visible());
    for (const Node* layer : { ui().FaceRectangle, ui().DressRectangle, ui().EyesRectangle, ui().LipsRectangle })
        EXPECT_TRUE(layer->visible()) << layer->name().toStdString();
    EXPECT_EQ(ui().Form->fill().colour, QColor::fromRgba(layout::FormColourArgb));
    EXPECT_EQ(background(), PackPicture(QStringLiteral("background_001")));
}

// Camera mode hides the lips itself, so leaving it must not simply show them again: what the doll
// wears decides. The face, which neither covering hides, does come back.
TEST_F(CameraModeTest, LeavingCameraModeKeepsTheLipsHiddenUnderWhatCoversThem)
{
    struct {
        const char* what;
        ItemCategory category;
        int number;
    } const coverings[] = {
        { "a make-up that paints its own lips", icMakeup, catalogue::LipPaintingMakeups.front() },
        { "the costume over the face", icDress, catalogue::CostumeDress },
    };
    for (const auto& covering : coverings) {
        chooseCard(covering.category, covering.number);
        // The lips must already be hidden before camera mode is entered, or the check after it
        // would not show that the covering is what keeps them so.
        ASSERT_FALSE(ui().LipsRectangle->visible()) << covering.what;
        tapCameraIcon();
        tapCameraIcon();
        // Being off again also shows that the second tap was not dropped as coming too soon after
        // the first.
        ASSERT_EQ(state().CameraMode, CameraModeSwitch::Off) << covering.what;
        EXPECT_FALSE(ui().LipsRectangle->visible()) << covering.what;
        EXPECT_TRUE(ui().FaceRectangle->visible()) << covering.what;
    }
}

TEST_F(CameraModeTest, EnteringCameraModeSwitchesSkinAndEyeColourOff)
{
    tapAndSettle(*ui().ToolsIconRectangle);
    tapAndSettle(*ui().BlackSkinIconRectangle);
    tapAndSettle(*ui().ColoredEyeIconRectangle);
    // Both must be on at this point; otherwise finding them off in camera mode would prove
    // nothing.
    ASSERT_TRUE(state().SkinColourOn);
    ASSERT_TRUE(state().ColouredEyesOn);
    // A second tap on the tools icon, so that the panel opened above is toggled again before the
    // camera icon is used.
    tapAndSettle(*ui().ToolsIconRectangle);

    tapCameraIcon();
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
    EXPECT_FALSE(state().SkinColourOn);
    EXPECT_FALSE(state().ColouredEyesOn);
    EXPECT_FALSE(ui().BlackSkinRectangle->visible());
    EXPECT_FALSE(ui().ColoredEyesRectangle->visible());
    EXPECT_FALSE(ui().ColoredEyesFillRGBEffect->enabled());
}

// Whatever the child picks in camera mode, her own face stays in the picture: the doll's face, eyes, lips and dress
// never come back over it, and leaving camera mode brings them back as the doll's rules say.
TEST_F(CameraModeTest, CardChoicesInCameraModeKeepTheDollsFaceEyesLipsAndDressHidden)
{
    tapCameraIcon();
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
    // The rows run in one session and build on each other, so their order matters: the costume
    // replaces dress 5, and hairstyle 7 is chosen while the costume is still on. Each is a choice
    // that could bring a hidden layer back.
    struct {
        const char* what;
        ItemCategory category;
        int number;
    } const choices[] = {
        { "a hairstyle", icHairstyle, 3 },
        { "a dress", icDress, 5 },
        { "a make-up that leaves the lips", icMakeup, 3 },
        { "the costume", icDress, catalogue::CostumeDress },
        { "a hairstyle over the costume, which brings the dress before it back", icHairstyle, 7 },
        { "the special hairstyle with its own dress", icHairstyle, catalogue::SpecialHairstyle },
    };
    for (const auto& choice : choices) {
        chooseCard(choice.category, choice.number);
        for (const Node* layer : { ui().FaceRectangle, ui().DressRectangle, ui().EyesRectangle, ui().LipsRectangle })
            EXPECT_FALSE(layer->visible()) << choice.what << ": " << layer->name().toStdString();
    }
    EXPECT_TRUE(ui().HairImageViewer->visible()) << "the hairstyle stays over the picture";

    tapCameraIcon();
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::Off);
    // The lips are expected too, because the costume of the fourth row is no longer worn after the
    // hairstyles that followed it.
    for (const Node* layer : { ui().FaceRectangle, ui().DressRectangle, ui().EyesRectangle, ui().LipsRectangle })
        EXPECT_TRUE(layer->visible()) << layer->name().toStdString();
}

// A message in the middle of the view lies over the tools icon at 640 × 480; it is there to be read, not to catch the
// finger.
TEST_F(CameraModeTest, AWarningOverTheToolsIconLetsItsTapThrough)
{
    tapCameraIcon();
    // A failing camera is the means here to get a warning on screen.
    m_camera.fail(CameraFault::CouldNotStart);
    const Node& callout = *ui().WarningCalloutRectangle;
    ASSERT_TRUE(callout.visible());
    const QPointF tools = OnScreen(*ui().ToolsIconRectangle);
    // Without this overlap the tap would reach the icon anyway and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(callout.containsLocal(callout.absoluteToLocal(tools))) << "the callout covers the tools icon";

    tapAndSettle(*ui().ToolsIconRectangle);
    EXPECT_TRUE(state().ToolsPanelOpen);
    EXPECT_TRUE(callout.visible()) << "the message stays for its time";
    EXPECT_FALSE(callout.hitTest());
}

// The wait counts from the last tap, dropped or not. With the toggle at 0 ms, the tap at 100 is
// dropped and so is the one at 550, only 450 later; the one at 1100 comes 550 after that and is
// taken.
TEST_F(CameraModeTest, ATapWithin500MsOfTheLastToggleIsDroppedAndRestartsTheWait)
{
    openSettings();
    tap(*ui().CameraIconRectangle);
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
    advance(100);
    tap(*ui().CameraIconRectangle);
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::On) << "a second toggle 100 ms after the first";
    advance(450);
    tap(*ui().CameraIconRectangle);
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::On) << "550 ms after the toggle but 450 ms after the dropped tap";
    advance(550);
    tap(*ui().CameraIconRectangle);
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::Off);
}

TEST_F(CameraModeTest, APageTurnInCameraModeKeepsTheCameraPictureBehindTheCards)
{
    tapCameraIcon();
    m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    tap(cardPicture(RightArrowChild));
    ASSERT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    // A new frame arrives at each 40 ms step, so page turn and live picture take turns drawing the
    // background. The limit of 60 steps, 2400 ms, makes a timer that never stops fail the check
    // below instead of hanging the test.
    for (int i = 0; i < 60 && ui().LoadBitmapsIntoCardsAnimationTimer->enabled(); ++i) {
        advance(40);
        m_camera.deliver(RedLeftBlueRight({ 640, 480 }));
    }
    EXPECT_FALSE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    EXPECT_EQ(backgroundAt(leftOfPicture()), QColor(Qt::blue)) << "the live picture, not the room";
    EXPECT_EQ(backgroundAt({ 100, 540 }), QColor(Qt::black));
}

// Each case enters camera mode, breaks the camera, checks that the game is back to the room and
// the doll, and then tries the icon once more.
TEST_F(CameraModeTest, ACameraThatFailsOrVanishesEndsCameraModeWithAWarningAndPlayGoesOn)
{
    struct {
        const char* what;
        std::function<void(testing::FakeCamera&)> fault;
        const char* warning;
        // Whether the device is still there after the fault, and so whether the next tap may turn
        // camera mode on. The unplugged case has to come last, since no later case could enter the
        // mode.
        bool cameraLeft;
    } const cases[] = {
        { "busy", [](testing::FakeCamera& c) { c.fail(CameraFault::CouldNotStart); },
            "The camera could not be started.", true },
        { "unplugged", [](testing::FakeCamera& c) { c.unplug(); }, "The camera was disconnected.", false },
    };
    for (const auto& c : cases) {
        tapCameraIcon();
        ASSERT_EQ(state().CameraMode, CameraModeSwitch::On) << c.what;
        c.fault(m_camera);
        EXPECT_EQ(state().CameraMode, CameraModeSwitch::Off) << c.what;
        EXPECT_EQ(ui().WarningText->text(), QString::fromUtf8(c.warning)) << c.what;
        EXPECT_TRUE(ui().WarningCalloutRectangle->visible()) << c.what;
        EXPECT_EQ(background(), PackPicture(QStringLiteral("background_001"))) << c.what;
        EXPECT_TRUE(ui().FaceRectangle->visible()) << c.what;
        // Lets the game settle after the fault before the icon is tapped again.
        advance(SettleMs);
        tapCameraIcon();
        EXPECT_EQ(state().CameraMode, c.cameraLeft ? CameraModeSwitch::On : CameraModeSwitch::Off) << c.what << ": only a camera that is still there starts";
        // Only the busy case gets here with the mode on; it is switched off so that the next
        // case's first tap turns it on.
        if (state().CameraMode == CameraModeSwitch::On)
            tapCameraIcon();
        // A new warning waits while another is up; let this one go before the next case.
        for (int i = 0; i < 100 && ui().WarningCalloutRectangle->visible(); ++i)
            advance(100);
    }
}

// The same play with no camera at all.
class NoCameraTest : public CameraModeTest {
protected:
    CameraDevice* camera() override { return nullptr; }
};

// With a null device the tap must leave the mode off and the doll in view, and the list of capture
// settings stays empty.
TEST_F(NoCameraTest, WithoutACameraTheCameraIconDoesNothing)
{
    tapCameraIcon();
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::Off);
    EXPECT_TRUE(ui().FaceRectangle->visible());
    EXPECT_TRUE(state().AvailableCaptureSettings.empty());
}

// A camera with the sizes of a common webcam: the resolution bar offers 1280 × 720 at its right end, 640 × 480 left.
class ResolutionBarTest : public CameraModeTest {
protected:
    CameraDevice* camera() override { return &m_webcam; }

    // 1280 × 720 comes at two frame rates but takes one place on the bar, and 1920 × 1440 takes
    // none, so two entries remain and the bar's maximum is 1.
    testing::FakeCamera m_webcam { { At(1280, 720, 30), At(1280, 720, 15), At(640, 480, 30), At(1920, 1440, 30) } };
};

TEST_F(ResolutionBarTest, TheBarShowsTheDefaultResolutionAndItsReleaseOnlyMarksTheChoice)
{
    TrackBarNode& bar = *ui().CameraResolutionsTrackBar;
    // The list and the bar run in opposite directions: entry 1 sits at value 0, and the right end,
    // value 1, is 1280 × 720.
    EXPECT_EQ(state().LastResolutionIndex, 1);
    EXPECT_EQ(bar.max(), 1);
    EXPECT_EQ(bar.value(), 0) << "640 × 480 is entry 1, at the left end";
    EXPECT_EQ(ui().CameraResolutionsLabel->text(), QStringLiteral("Camera width = 640, height = 480"));
    EXPECT_EQ(m_webcam.captureSetting(), At(1280, 720, 30)) << "a 640 × 480 offered once is never applied";

    openSettings();
    // One pixel short of the width, so that the press still lands inside the bar at its right end.
    press(bar, QPointF(bar.width() - 1, bar.height() / 2));
    release(bar, QPointF(bar.width() - 1, bar.height() / 2));
    EXPECT_TRUE(state().CameraSettingsChanged);
    EXPECT_EQ(ui().CameraResolutionsLabel->text(), QStringLiteral("Camera width = 1280, height = 720"));
    EXPECT_EQ(m_webcam.captureSetting(), At(1280, 720, 30)) << "the choice waits for the settings overlay's Yes";
}

} // namespace
} // namespace velmora
