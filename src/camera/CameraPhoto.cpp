#include "camera/CameraPhoto.h"

#include "camera/CameraPicture.h"
#include "camera/DollPhotoFrame.h"
#include "camera/GameCamera.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "platform/FaceDetector.h"
#include "platform/Nodes.h"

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

void CameraPhoto::FreezePhoto() const
{
    GameState& state = m_context.state;
    state.PhotoTaken = true;
    m_camera.setCameraActive(false);
    state.FaceFound = false;
    state.PhotoSourceRect = state.CameraSourceRect;
    state.PhotoDestRect = state.CameraDestRect;
    try {
        ComposePhoto();
    } catch (const std::exception&) {
        // A photo that could not be finished (no memory for a copy, a detector that failed) stays as far as it got;
        // the child plays on with it, and a warning would only puzzle her.
    }
}

void CameraPhoto::ComposePhoto() const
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
    FindFacesInPhoto();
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

void CameraPhoto::FindFacesInPhoto() const
{
    GameState& state = m_context.state;
    state.FoundFaces.clear();
    FaceDetector* detector = m_context.devices.FaceDetection;
    const QImage& photo = m_context.controls.BackgroundImage3D->bitmap().image();
    // Only the camera's picture can hold a face. Searched with the black bars beside it, a face would take a smaller
    // part of what the detector searches, and small faces are the ones it misses.
    const QRect searched = state.PhotoDestRect.toAlignedRect() & photo.rect();
    if (!detector || searched.isEmpty())
        return;
    const QPointF offset = searched.topLeft();
    for (DetectedFace face : detector->FindFaces(photo.copy(searched))) {
        face.Bounds.translate(offset);
        face.LeftEyePosition += offset;
        face.RightEyePosition += offset;
        state.FoundFaces.push_back(face);
    }
}

} // namespace velmora
