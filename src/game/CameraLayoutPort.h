#pragma once

namespace velmora {

// What the resize layout needs from the camera subsystem. A form without a camera passes none: the camera then
// counts as inactive with no capture settings, and there is no photo to align.
class CameraLayoutPort {
public:
    virtual ~CameraLayoutPort() = default;
    // The camera is delivering pictures.
    virtual bool cameraActive() const = 0;
    // The camera reported at least one capture setting.
    virtual bool hasCaptureSettings() const = 0;
    // Gives the camera the chosen (or default) capture setting and syncs the resolution bar.
    virtual void ApplyCaptureSetting() = 0;
    // Recomputes where the camera picture goes in the background.
    virtual void UpdateCameraFrameGeometry() = 0;
    // Lines a shown photo up with the doll's eyes.
    virtual void AlignPhotoToDoll() = 0;
    // Switches the live picture on or off, as a close or the camera icon asks.
    virtual void SetCameraActive(bool active) = 0;
    // Puts the shown photo back into the background after something else drew there (a page flip's background).
    virtual void RestorePhotoBackground() = 0;
};

} // namespace velmora
