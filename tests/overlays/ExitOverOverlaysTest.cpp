#include "support/OverlayFixture.h"

#include "game/AssetNames.h"
#include "platform/GameHost.h"
#include "platform/TrackBarNode.h"
#include "support/FakeCamera.h"

namespace velmora {
namespace {

// The exit question asked over the settings and about overlays and in camera mode, with a 640 × 480 camera and a
// window that runs the close gate when asked to close, as the real one does.
class ExitOverOverlaysTest : public testing::OverlayFixture {
protected:
    CameraDevice* camera() override { return &m_camera; }

    void SetUp() override
    {
        OverlayFixture::SetUp();
        window().onRequestClose = [this] {
            if (form().closeRequested())
                m_closed = true;
        };
    }

    void escape()
    {
        form().onKeyDown(GameKey::Escape);
        form().onKeyUp(GameKey::Escape);
    }
    void answerNo()
    {
        ASSERT_EQ(state().OverlayState, osExitConfirm);
        tapAndSettle(*ui().NoIconRectangle);
    }
    // Camera mode entered from the settings overlay's camera icon, the camera running.
    void enterCameraMode()
    {
        openSettings();
        tapAndSettle(*ui().CameraIconRectangle);
        ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
        ASSERT_TRUE(m_camera.active());
    }

    // Camera mode with the camera running, back in play with the tool panel open, so the photo icon is out.
    void playInCameraMode()
    {
        enterCameraMode();
        tapAndSettle(*ui().YesIconRectangle);
        ASSERT_EQ(state().OverlayState, osPlay);
        ASSERT_TRUE(ui().TakePhotoIconRectangle->visible());
    }

    QImage iconPicture(const Node* icon) { return icon->fill().bitmap.image(); }
    const QImage& background() { return ui().BackgroundImage3D->bitmap().image(); }

    testing::FakeCamera m_camera { { { 640, 480, 30, 30, 30 } } };
    bool m_closed = false;
};

TEST_F(ExitOverOverlaysTest, NoOverTheSettingsBringsThemBackWithAFreshSnapshot)
{
    openSettings();
    setByFinger(*ui().BackgroundMusicVolumeTrackBar, 0.25);
    escape();
    answerNo();
    EXPECT_EQ(state().OverlayState, osSettings);
    EXPECT_TRUE(ui().SettingsRectangle->visible());
    EXPECT_TRUE(ui().BackgroundMusicVolumeTrackBar->visible());
    EXPECT_FALSE(ui().AboutRectangle->visible());

    // The settings' own No now puts back what they held when the question closed, not when they first opened.
    tapAndSettle(*ui().NoIconRectangle);
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_NEAR(state().MusicVolume, 0.25, 1e-6);
}

TEST_F(ExitOverOverlaysTest, NoOverTheAboutPageShowsTheSettings)
{
    openAbout();
    escape();
    answerNo();
    EXPECT_EQ(state().OverlayState, osSettings);
    EXPECT_TRUE(ui().BackgroundMusicVolumeTrackBar->visible());
    EXPECT_FALSE(ui().AboutRectangle->visible());
    EXPECT_FALSE(ui().PrivacyIconRectangle->visible());
}

TEST_F(ExitOverOverlaysTest, ACloseWhileTheCameraRunsAsksAtOnceAndStopsTheCameraBeforeClosingAgain)
{
    enterCameraMode();
    const int requestsBefore = window().closeRequests;
    window().requestClose();
    EXPECT_EQ(state().OverlayState, osExitConfirm);
    EXPECT_TRUE(ui().AboutRectangle->visible()) << "the question is up at once";
    EXPECT_TRUE(m_camera.active());

    advance(100);
    EXPECT_FALSE(m_camera.active()) << "the next tick stops the camera";
    EXPECT_TRUE(state().CameraWasActive);
    advance(200);
    EXPECT_EQ(window().closeRequests, requestsBefore + 1);
    advance(100);
    EXPECT_EQ(window().closeRequests, requestsBefore + 2) << "on the fourth tick the close is asked again";
    EXPECT_FALSE(m_closed) << "and the window waits for an answer";
    EXPECT_EQ(state().ExitPromptShown, 1);
    advance(1000);
    EXPECT_EQ(window().closeRequests, requestsBefore + 2);

    answerNo();
    EXPECT_TRUE(m_camera.active()) << "No restarts the camera that was running";
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::On);
    EXPECT_EQ(state().OverlayState, osSettings);
}

TEST_F(ExitOverOverlaysTest, YesAfterTheCameraStoppedCloses)
{
    enterCameraMode();
    window().requestClose();
    advance(1000);
    tap(*ui().YesIconRectangle);
    EXPECT_TRUE(m_closed);
    EXPECT_FALSE(m_camera.active());
}

TEST_F(ExitOverOverlaysTest, EnterInCameraModeLeavesTheCameraPicture)
{
    enterCameraMode();
    tapAndSettle(*ui().YesIconRectangle);
    ASSERT_EQ(state().OverlayState, osPlay);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_camera.deliver(picture);
    const QImage before = ui().BackgroundImage3D->bitmap().image();
    ASSERT_EQ(before.pixelColor(before.width() / 2, before.height() / 2), QColor(Qt::red));

    form().onKeyDown(GameKey::Enter);
    form().onKeyUp(GameKey::Enter);
    const QImage after = ui().BackgroundImage3D->bitmap().image();
    EXPECT_NE(after, PackPicture(QStringLiteral("background_001")));
    EXPECT_TRUE(m_camera.active());
}

// A quick No while the camera is still being stopped for the close ends that shutdown: it neither stops the camera
// No restarted nor asks to close again by itself.
TEST_F(ExitOverOverlaysTest, AQuickNoEndsTheCameraShutdown)
{
    playInCameraMode();
    escape();
    ASSERT_TRUE(ui().ExitCameraTimer->enabled());
    const int requests = window().closeRequests;
    advance(50);
    answerNo();
    EXPECT_FALSE(ui().ExitCameraTimer->enabled());
    advance(2000);
    EXPECT_EQ(window().closeRequests, requests);
    EXPECT_EQ(state().OverlayState, osPlay) << "the question does not come back by itself";
    EXPECT_FALSE(ui().AboutRectangle->visible());
    EXPECT_TRUE(m_camera.active());
}

// No puts the camera back as the question found it: a photo on screen stays, with its icons; a live camera runs.
TEST_F(ExitOverOverlaysTest, NoKeepsAPhotoOnScreenAndALiveCameraLive)
{
    playInCameraMode();
    escape();
    advance(1000);
    ASSERT_FALSE(m_camera.active()) << "stopped for the close";
    answerNo();
    EXPECT_TRUE(m_camera.active()) << "a live camera runs again";

    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_camera.deliver(picture);
    tapAndSettle(*ui().TakePhotoIconRectangle);
    ASSERT_FALSE(m_camera.active());
    const QImage photo = background();
    for (const char* how : { "the close button", "a second close" }) {
        escape();
        advance(1000);
        answerNo();
        EXPECT_FALSE(m_camera.active()) << how;
        EXPECT_EQ(background(), photo) << how;
        EXPECT_EQ(iconPicture(ui().TakePhotoIconRectangle), PackPicture(QString(assets::CameraIconOn)))
            << how << ": the photo icon offers the live picture";
    }
}

// An answer acts where the finger comes up, as every other icon does: sliding off it takes the answer back.
TEST_F(ExitOverOverlaysTest, AnAnswerLetGoAwayFromItsIconDoesNothing)
{
    escape();
    const QPointF away(5, 5);
    for (Node* answer : { ui().YesIconRectangle, ui().NoIconRectangle }) {
        press(*answer);
        router().move(away);
        router().release(away, MouseButton::Left);
        EXPECT_FALSE(m_closed) << answer->name().toStdString();
        EXPECT_EQ(state().OverlayState, osExitConfirm) << answer->name().toStdString();
        EXPECT_EQ(answer->scale(), QPointF(1, 1));
        advance(SettleMs);
    }
    answerNo();
    EXPECT_EQ(state().OverlayState, osPlay);
}

// A close asked for while the question is up (Back released again, or Escape after Back) changes nothing: No goes
// back to where the first request found the player.
TEST_F(ExitOverOverlaysTest, ARequestWhileTheQuestionIsUpChangesNothing)
{
    const auto back = [this] {
        form().onKeyDown(GameKey::Back);
        form().onKeyUp(GameKey::Back);
    };
    struct {
        const char* what;
        bool overSettings;
        bool escapeSecond;
    } const cases[] = {
        { "Back twice in play", false, false },
        { "Back then Escape in play", false, true },
        { "Back twice over the settings", true, false },
    };
    for (const auto& c : cases) {
        if (c.overSettings)
            openSettings();
        back();
        ASSERT_EQ(state().OverlayState, osExitConfirm) << c.what;
        if (c.escapeSecond)
            escape();
        else
            back();
        answerNo();
        EXPECT_EQ(state().OverlayState, c.overSettings ? osSettings : osPlay) << c.what;
        EXPECT_EQ(ui().SettingsRectangle->visible(), c.overSettings) << c.what;
        EXPECT_FALSE(m_closed) << c.what;
        if (c.overSettings)
            tapAndSettle(*ui().NoIconRectangle);
        ASSERT_EQ(state().OverlayState, osPlay) << c.what;
    }
}

} // namespace
} // namespace velmora
