#pragma once

#include "platform/CameraDevice.h"

namespace velmora {

// What the rest of the game needs from the camera subsystem: the resize layout, the cards, the settings overlay and
// the close gate. A form without a camera subsystem passes none: the camera then counts as inactive with no capture
// settings, and there is no photo to align.
class CameraLayoutPort {
public:
    virtual ~CameraLayoutPort() = default;
    // The camera is delivering pictures.
    virtual bool cameraActive() const = 0;
    // Starts or stops the camera's pictures; does nothing without a camera.
    virtual void setCameraActive(bool on) = 0;
    // The camera reported at least one capture setting.
    virtual bool hasCaptureSettings() const = 0;
    // The camera's current capture setting (zeros without a camera).
    virtual CaptureSetting currentCaptureSetting() const = 0;
    // Asks the camera for `setting`; the camera keeps its own when it does not offer it.
    virtual void setCaptureSetting(const CaptureSetting& setting) = 0;
    // Chooses the front or the back camera and rebuilds the resolution list; the camera runs again if it ran.
    virtual void SelectFrontCamera() = 0;
    virtual void SelectBackCamera() = 0;
    // Reads the camera's capture settings into the resolution list and the resolution bar's range.
    virtual void BuildResolutionList() = 0;
    // Gives the camera the chosen (or default) capture setting and syncs the resolution bar.
    virtual void ApplyCaptureSetting() = 0;
    // Puts the resolution bar and its label on the camera's current resolution without running the bar's handlers.
    virtual void SyncResolutionTrackBar() = 0;
    // Recomputes where the camera picture goes in the background.
    virtual void UpdateCameraFrameGeometry() = 0;
    // After a layout while a photo is on display: redraws the photo with the doll's frame for the new arrangement and
    // lines it up with the doll where she now stands.
    virtual void RecomposeShownPhoto() = 0;
    // Puts the shown photo back into the background after something else drew there (a page flip's background).
    virtual void RestorePhotoBackground() = 0;
};

} // namespace velmora
