#pragma once

namespace velmora {

// What the settings overlay needs from the camera beyond the layout's port: the camera's choices kept when the
// overlay opens, the resolution chosen on the bar applied by Yes, and the kept choices put back by No. A form without
// a camera passes none; the overlay then leaves the camera alone.
class CameraSettingsPort {
public:
    virtual ~CameraSettingsPort() = default;
    // Keeps the capture setting, the resolution bar's value, the front or back choice and whether the camera runs,
    // and puts the resolution bar and its label on the current resolution without running the bar's handlers.
    virtual void KeepCameraChoices() = 0;
    // Gives the camera the resolution the bar points at; a running camera is stopped around the change and restarts.
    virtual void ApplyChosenResolution() = 0;
    // When the bar or the front or back choice differs from the snapshot, puts back the camera kind, the switch's
    // picture, the resolution list, the running state and the capture setting the snapshot kept.
    virtual void PutBackCameraChoices() = 0;
};

} // namespace velmora
