#include "support/OverlayFixture.h"

#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"
#include "support/FakeCamera.h"

namespace velmora {
namespace {

CaptureSetting At(int width, int height)
{
    return { width, height, 30, 30, 30 };
}

// The settings overlay's camera controls with a camera of three resolutions; a finger moves the resolution bar and
// taps the switch through the pointer router.
class CameraSettingsTest : public testing::OverlayFixture {
protected:
    CameraDevice* camera() override { return &m_camera; }

    TrackBarNode& resolutionBar() { return *ui().CameraResolutionsTrackBar; }

    // A finger moves the resolution bar to the end that does not hold the current resolution; returns the entry it
    // now names.
    CaptureSetting moveResolutionBar()
    {
        const double end = resolutionBar().value() == resolutionBar().min() ? 1 : 0;
        setByFinger(resolutionBar(), end);
        EXPECT_TRUE(state().CameraSettingsChanged);
        const int index = state().LastResolutionIndex - int(resolutionBar().value() + 0.5);
        return state().ResolutionEntries.at(std::size_t(index));
    }

    void enterCameraModeAndCloseSettings()
    {
        openSettings();
        tapAndSettle(*ui().CameraIconRectangle);
        tapAndSettle(*ui().YesIconRectangle);
        ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
        ASSERT_TRUE(m_camera.active());
    }

    testing::FakeCamera m_camera { { At(640, 480), At(1280, 720), At(320, 240) } };
};

TEST_F(CameraSettingsTest, YesAppliesTheChosenResolutionWithTheCameraOff)
{
    openSettings();
    const CaptureSetting before = m_camera.captureSetting();
    const CaptureSetting chosen = moveResolutionBar();
    ASSERT_NE(chosen, before);
    EXPECT_EQ(m_camera.captureSetting(), before) << "dragging only rewrites the label";
    tapAndSettle(*ui().YesIconRectangle);
    EXPECT_EQ(m_camera.captureSetting(), chosen);
    EXPECT_FALSE(m_camera.active()) << "a camera that was off stays off";
    EXPECT_FALSE(state().UseDefaultResolution);
    EXPECT_EQ(state().OverlayState, osPlay);
}

TEST_F(CameraSettingsTest, NoPutsBackTheSwitchedCameraAndTheMovedBar)
{
    enterCameraModeAndCloseSettings();
    const CaptureSetting before = m_camera.captureSetting();
    openSettings();
    const double barBefore = resolutionBar().value();
    tapAndSettle(*ui().SwitchFrontAndBackCameraIconRectangle);
    ASSERT_FALSE(state().FrontCameraSelected);
    moveResolutionBar();
    tapAndSettle(*ui().NoIconRectangle);

    EXPECT_TRUE(state().FrontCameraSelected);
    EXPECT_EQ(m_camera.kind(), CameraKind::Front);
    EXPECT_EQ(m_camera.captureSetting(), before);
    EXPECT_TRUE(m_camera.active());
    EXPECT_EQ(ui().SwitchFrontAndBackCameraIconRectangle->fill().bitmap.image(),
        PackPicture(QStringLiteral("camera_front_001")));
    openSettings();
    EXPECT_EQ(resolutionBar().value(), barBefore) << "the bar opens again on the resolution in use";
}

// No does not undo the camera icon's tap, so the camera must run exactly while camera mode is on: never a black
// screen in camera mode, never a camera filming unseen outside it.
TEST_F(CameraSettingsTest, AfterNoTheCameraRunsExactlyWhenCameraModeIsOn)
{
    struct {
        const char* what;
        bool cameraModeBefore;
    } const cases[] = {
        { "camera mode begun inside the settings", false },
        { "camera mode ended inside the settings", true },
    };
    for (const auto& c : cases) {
        if (c.cameraModeBefore)
            enterCameraModeAndCloseSettings();
        openSettings();
        tapAndSettle(*ui().CameraIconRectangle);
        ASSERT_EQ(state().CameraMode, c.cameraModeBefore ? CameraModeSwitch::Off : CameraModeSwitch::On) << c.what;
        moveResolutionBar();
        tapAndSettle(*ui().NoIconRectangle);
        EXPECT_EQ(m_camera.active(), state().CameraMode == CameraModeSwitch::On) << c.what;
        if (state().CameraMode == CameraModeSwitch::On) {
            openSettings();
            tapAndSettle(*ui().CameraIconRectangle);
            tapAndSettle(*ui().YesIconRectangle);
        }
        ASSERT_EQ(state().CameraMode, CameraModeSwitch::Off) << c.what;
    }
}

// No puts the camera choices back without touching whether the camera runs: a photo on screen stays there.
TEST_F(CameraSettingsTest, NoKeepsAPhotoOnScreen)
{
    enterCameraModeAndCloseSettings();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_camera.deliver(picture);
    tapAndSettle(*ui().TakePhotoIconRectangle);
    ASSERT_FALSE(m_camera.active());
    const QImage photo = ui().BackgroundImage3D->bitmap().image();

    openSettings();
    tapAndSettle(*ui().SwitchFrontAndBackCameraIconRectangle);
    moveResolutionBar();
    tapAndSettle(*ui().NoIconRectangle);
    EXPECT_TRUE(state().FrontCameraSelected);
    EXPECT_FALSE(m_camera.active());
    EXPECT_EQ(ui().BackgroundImage3D->bitmap().image(), photo);
    EXPECT_EQ(ui().TakePhotoIconRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("camera_icon_001")))
        << "the photo icon still offers the live picture";
}

TEST_F(CameraSettingsTest, YesOnTheAboutPageDoesNotApplyTheMovedBar)
{
    openSettings();
    const CaptureSetting before = m_camera.captureSetting();
    moveResolutionBar();
    tapAndSettle(*ui().AboutIconRectangle);
    ASSERT_EQ(state().OverlayState, osAbout);
    tapAndSettle(*ui().YesIconRectangle);
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_EQ(m_camera.captureSetting(), before);
}

} // namespace
} // namespace velmora
