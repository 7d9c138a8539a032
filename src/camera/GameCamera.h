#pragma once

#include "game/CameraLayoutPort.h"

#include <QString>

namespace velmora {

class CameraDevice;
class GameContext;
class ToolPanel;

// The camera as the game drives it: the choice of front or back camera, the resolution list and bar, where the
// camera picture goes in the background and the drawing of each picture, leaving camera mode, and what happens when
// the camera fails. It is the camera port the layout, the cards and the overlays call.
class GameCamera final : public CameraLayoutPort {
public:
    GameCamera(const GameContext& context, const ToolPanel& panel)
        : m_context(context)
        , m_panel(panel)
    {
    }

    // Starts on the front camera, binds the camera's picture and fault events and the resolution bar's handlers.
    void Bind();

    bool cameraActive() const override;
    void setCameraActive(bool on) override;
    bool hasCaptureSettings() const override;
    CaptureSetting currentCaptureSetting() const override;
    void setCaptureSetting(const CaptureSetting& setting) override;
    void SelectFrontCamera() override;
    void SelectBackCamera() override;
    void BuildResolutionList() override;
    void ApplyCaptureSetting() override;
    void SyncResolutionTrackBar() override;
    void UpdateCameraFrameGeometry() override;
    void RecomposeShownPhoto() override;
    // Lines a shown photo up with the doll's eyes.
    void AlignPhotoToDoll();
    void RestorePhotoBackground() override;

    // The newest camera picture, mirrored for the front camera, into the background (and the doll over it while a
    // page turns). Nothing while the camera is stopped.
    void DrawCameraFrame();
    // Dragging the resolution bar shows the label of the resolution under the thumb.
    void CameraResolutionsTrackBarTracking();
    // Releasing it also marks the camera settings changed; the settings overlay's Yes applies them.
    void CameraResolutionsTrackBarChange();
    // Camera mode off: the camera stops, the painted room and the doll's face, dress, eyes and lips come back, and
    // the whole screen is laid out again.
    void LeaveCameraMode();
    // Camera mode ends without the child asking (a fault, the rest at the end of play time): as LeaveCameraMode, and
    // in play with the panel open the photo icon gives way to the colour icons again. Nothing when it is off.
    void EndCameraMode();
    // The camera stopped or would not start on its own: in camera mode a warning, and the painted room comes back.
    void CameraComponentFault(CameraFault fault);
    // A camera came or went: the resolution list is read again; camera mode ends when no camera is left.
    void CameraComponentCamerasChanged();

private:
    CameraDevice* device() const;
    void SelectCamera(CameraKind kind);
    void ShowResolutionLabel(int index) const;
    // Ends camera mode with a warning, as a fault does.
    void LeaveCameraModeWithWarning(const char* text);

    const GameContext& m_context;
    const ToolPanel& m_panel;
};

} // namespace velmora
