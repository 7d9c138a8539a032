/*
 * Turns taps on the three camera icons into changes of camera mode, camera and photo. Bind
 * connects the icons to the handlers, which keep their choices in the shared GameState and leave
 * the camera work to GameCamera and CameraPhoto. Entering camera mode is done here, while leaving
 * it is GameCamera's part.
 */
#include "camera/CameraTools.h"

#include "audio/GameAudio.h"
#include "camera/CameraPhoto.h"
#include "camera/GameCamera.h"
#include "camera/LiveFaceTracking.h"
#include "dressup/ColourTools.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// A second toggle this soon after the first is taken for a double tap and dropped.
constexpr int CameraToggleGuardMs = 500;

} // namespace

// The handlers capture this object, so it must live as long as taps can arrive.
void CameraTools::Bind() const
{
    m_context.clicks.Register(&Controls::CameraIconRectangle, [this] { CameraIconRectangleClick(); });
    m_context.clicks.Register(
        &Controls::SwitchFrontAndBackCameraIconRectangle, [this] { SwitchFrontAndBackCameraIconRectangleClick(); });
    m_context.clicks.Register(&Controls::TakePhotoIconRectangle, [this] { TakePhotoIconRectangleClick(); });
}

void CameraTools::CameraIconRectangleClick() const
{
    GameState& state = m_context.state;
    if (!m_camera.hasCaptureSettings())
        return;
    state.CameraToggleStopwatch.stop();
    // The first toggle has no earlier one to be measured against, so CameraToggledOnce lets it
    // through. A dropped tap restarts the wait: after a toggle at 0 ms, taps at 400 and 800 ms are
    // both dropped, and one at 1300 ms counts.
    if (state.CameraToggledOnce && state.CameraToggleStopwatch.elapsedMilliseconds() < CameraToggleGuardMs) {
        state.CameraToggleStopwatch.restart();
        return;
    }
    state.CameraMode = state.CameraMode == CameraModeSwitch::Off ? CameraModeSwitch::On : CameraModeSwitch::Off;
    state.CameraToggledOnce = true;
    state.CameraToggleStopwatch.restart();
    if (state.CameraMode == CameraModeSwitch::On)
        EnterCameraMode();
    else
        m_camera.LeaveCameraMode();
    m_context.RequestEffect(ClickEffect);
}

void CameraTools::EnterCameraMode() const
{
    const Controls& ui = m_context.controls;
    ui.SwitchFrontAndBackCameraIconRectangle->setVisible(true);
    // Skin and eye colours belong to the painted doll; they are switched off through their own icons' taps.
    if (ui.BlackSkinRectangle->visible())
        m_colours.BlackSkinIconRectangleClick();
    ui.BlackSkinIconRectangle->setVisible(false);
    if (ui.ColoredEyesFillRGBEffect->enabled())
        m_colours.ColoredEyeIconRectangleClick();
    ui.ColoredEyeIconRectangle->setVisible(false);
    m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(), assets::CameraIconOn);
    m_context.LoadAsset(ui.TakePhotoIconRectangle->editFillBitmap(), assets::CameraPhotoIcon);
    ui.Form->setFillColour(Qt::black);
    Bitmap& background = ui.BackgroundImage3D->editBitmap();
    // If the scene cannot begin, the old background stays and camera mode is entered all the same.
    if (background.beginScene()) {
        background.clear(Qt::black);
        background.endScene();
    }
    for (Node* layer :
        std::initializer_list<Node*> { ui.FaceRectangle, ui.DressRectangle, ui.EyesRectangle, ui.LipsRectangle })
        layer->setVisible(false);
    // Done before the camera starts, so that new pictures are not lined up by a face followed
    // earlier.
    ForgetLiveFace(m_context);
    m_camera.setCameraActive(true);
    m_camera.UpdateCameraFrameGeometry();
}

void CameraTools::SwitchFrontAndBackCameraIconRectangleClick() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const bool frontWasInUse = state.FrontCameraSelected;
    state.FrontCameraSelected = !frontWasInUse;
    state.ClearBackgroundPending = true;
    // Drops the resolution chosen for the camera used until now; ApplyChosenResolution clears this
    // flag again when one is picked in the settings.
    state.UseDefaultResolution = true;
    // The flag in the state is already flipped here, so the branch goes by the value saved before;
    // the icon then shows the camera now in use.
    if (frontWasInUse) {
        m_camera.SelectBackCamera();
        m_context.LoadAsset(ui.SwitchFrontAndBackCameraIconRectangle->editFillBitmap(), assets::CameraBackIcon);
    } else {
        m_camera.SelectFrontCamera();
        m_context.LoadAsset(ui.SwitchFrontAndBackCameraIconRectangle->editFillBitmap(), assets::CameraFrontIcon);
    }
    m_context.RequestEffect(ClickEffect);
}

void CameraTools::TakePhotoIconRectangleClick() const
{
    // TakePhoto decides by whether the camera runs: a running one is frozen into a photo, a
    // stopped one is started again.
    m_photo.TakePhoto();
}

} // namespace velmora
