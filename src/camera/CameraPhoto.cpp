#include "camera/CameraPhoto.h"

#include "camera/CameraPicture.h"
#include "camera/DollPhotoFrame.h"
#include "camera/GameCamera.h"
#include "camera/LiveFaceTracking.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"

#include <QLineF>

#include <exception>

namespace velmora {

void CameraPhoto::TakePhoto() const
{
    if (m_camera.cameraActive())
        FreezePhoto();
    else
        ResumeLivePicture();
}

void CameraPhoto::ResumeLivePicture() const
{
    m_context.LoadAsset(m_context.controls.TakePhotoIconRectangle->editFillBitmap(), assets::CameraPhotoIcon);
    m_camera.ApplyCaptureSetting();
    m_context.state.ClearBackgroundPending = true;
    m_camera.setCameraActive(true);
    // Asked again once running: a camera may only take a setting while it runs.
    m_camera.ApplyCaptureSetting();
}

namespace {

// The face the live picture was last shown lined up by, in background pixels, turning about the middle between its
// eyes as the live picture did; none when it was shown plain.
std::optional<DetectedFace> ShownFace(const GameState& state)
{
    if (!state.LiveAligned)
        return std::nullopt;
    DetectedFace face;
    face.LeftEyePosition = state.LiveShownLeftEye;
    face.RightEyePosition = state.LiveShownRightEye;
    const QPointF middle = (face.LeftEyePosition + face.RightEyePosition) / 2;
    face.Bounds = QRectF(middle, middle);
    face.EyesDistance = QLineF(face.LeftEyePosition, face.RightEyePosition).length();
    return face;
}

} // namespace

void CameraPhoto::FreezePhoto() const
{
    GameState& state = m_context.state;
    state.PhotoTaken = true;
    m_camera.setCameraActive(false);
    state.FaceFound = false;
    state.PhotoSourceRect = state.CameraSourceRect;
    state.PhotoDestRect = state.CameraDestRect;
    const std::optional<DetectedFace> shownFace = ShownFace(state);
    // The photo is composed from the camera's own picture, lined up again as it was shown.
    ForgetLiveFace(m_context);
    try {
        ComposePhoto(shownFace);
    } catch (const std::exception&) {
        // A photo that could not be finished (no memory for a copy, a detector that failed) stays as far as it got;
        // the child plays on with it, and a warning would only puzzle her.
    }
}

void CameraPhoto::ComposePhoto(const std::optional<DetectedFace>& shownFace) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    Bitmap& background = ui.BackgroundImage3D->editBitmap();
    if (state.CameraMode == CameraModeSwitch::On)
        ShowCameraPictureAlone(background, state);
    m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(), assets::CameraIconOff);
    m_context.LoadAsset(ui.TakePhotoIconRectangle->editFillBitmap(), assets::CameraIconOn);
    const int width = background.width();
    const int height = background.height();
    PlaceDollAndEyesInPhoto(state, ui, width, height);
    if (background.isEmpty())
        return;
    state.AlignedPhotoBitmap.setSize(width, height);
    state.PhotoFullRect = QRectF(0, 0, width, height);
    state.FoundFaces.clear();
    if (shownFace)
        state.FoundFaces.push_back(*shownFace);
    if (state.FoundFaces.empty()) {
        // Without a face the photo is the camera's picture exactly as it was taken.
        ShowCameraPictureAlone(background, state);
        state.KeptFace = {};
        return;
    }
    state.FaceFound = true;
    state.KeptFace = state.FoundFaces.front();
    m_camera.AlignPhotoToDoll();
}

} // namespace velmora
