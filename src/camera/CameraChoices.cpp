#include "camera/CameraChoices.h"

#include "assets/AssetNames.h"
#include "camera/GameCamera.h"
#include "camera/ResolutionList.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"
#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"

#include <algorithm>

namespace velmora {

void CameraChoices::KeepCameraChoices()
{
    GameState& state = m_context.state;
    state.SnapshotCaptureSetting = m_camera.currentCaptureSetting();
    state.SnapshotResolutionValue = m_context.controls.CameraResolutionsTrackBar->value();
    state.SnapshotFrontCamera = state.FrontCameraSelected;
    m_camera.SyncResolutionTrackBar();
}

void CameraChoices::ApplyChosenResolution()
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.CameraWasActive = m_camera.cameraActive();
    m_camera.setCameraActive(false);
    state.ClearBackgroundPending = true;
    if (m_camera.hasCaptureSettings() && !state.ResolutionEntries.empty()) {
        const int last = std::min(state.LastResolutionIndex, int(state.ResolutionEntries.size()) - 1);
        const int index = ResolutionEntryIndex(ui.CameraResolutionsTrackBar->value(), last);
        m_camera.setCaptureSetting(state.ResolutionEntries[std::size_t(index)]);
        if (index < state.ResolutionLabels.size())
            ui.CameraResolutionsLabel->setText(state.ResolutionLabels[index]);
        state.ChosenCaptureSetting = m_camera.currentCaptureSetting();
        state.UseDefaultResolution = false;
    }
    m_camera.setCameraActive(state.CameraWasActive);
    m_camera.UpdateCameraFrameGeometry();
}

void CameraChoices::PutBackCameraChoices()
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const bool barMoved = ui.CameraResolutionsTrackBar->value() != state.SnapshotResolutionValue;
    if (!barMoved && state.FrontCameraSelected == state.SnapshotFrontCamera)
        return;
    // No leaves the camera running or stopped as it is now: the camera icon inside started or stopped it with camera
    // mode, and a stopped camera in camera mode holds a photo on screen. The snapshot's own state would film unseen,
    // leave camera mode black, or throw the photo away.
    const bool running = m_camera.cameraActive();
    m_camera.setCameraActive(false);
    if (state.SnapshotFrontCamera)
        m_camera.SelectFrontCamera();
    else
        m_camera.SelectBackCamera();
    m_context.LoadAsset(ui.SwitchFrontAndBackCameraIconRectangle->editFillBitmap(),
        state.SnapshotFrontCamera ? assets::CameraFrontIcon : assets::CameraBackIcon);
    m_camera.setCameraActive(running);
    m_camera.setCaptureSetting(state.SnapshotCaptureSetting);
    m_camera.UpdateCameraFrameGeometry();
}

} // namespace velmora
