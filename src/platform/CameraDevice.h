#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace velmora {

// One way a camera can deliver pictures: their size in pixels and the frame rates, in frames a second.
struct CaptureSetting {
    int Width = 0;
    int Height = 0;
    double FrameRate = 0;
    double MinFrameRate = 0;
    double MaxFrameRate = 0;

    friend bool operator==(const CaptureSetting&, const CaptureSetting&) = default;
};

// Which of the machine's cameras is in use.
enum class CameraKind { Front, Back };

// Why a camera stopped without being asked to.
enum class CameraFault {
    CouldNotStart, // busy with another program, or it refused the setting
    Lost, // unplugged or gone while it ran
};

// The camera as the game drives it. Every call and every callback happens on the user-interface thread; a callback
// is raised from the event loop, never from inside a call into the device.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // The capture settings the camera of the current kind offers, in its own order; empty without a camera.
    virtual std::vector<CaptureSetting> availableCaptureSettings() const = 0;
    // The setting the camera uses now; all zeros without a camera.
    virtual CaptureSetting captureSetting() const = 0;
    // Asks for `setting`; a camera that does not offer it keeps the one it has.
    virtual void setCaptureSetting(const CaptureSetting& setting) = 0;
    virtual CameraKind kind() const = 0;
    // Chooses the camera of `kind`; the list of settings is that camera's from now on.
    virtual void setKind(CameraKind kind) = 0;
    // True while pictures are (to be) delivered.
    virtual bool active() const = 0;
    // Starts or stops the pictures. Without a camera it stays inactive.
    virtual void setActive(bool on) = 0;
    // Moves the newest picture that arrived since the last call into `picture`; false when none waits.
    virtual bool takeNewestPicture(QImage& picture) = 0;

    // A new picture waits to be taken (raised once for any number of pictures arriving before the take).
    std::function<void()> onPictureReady;
    // The camera stopped, or did not start, on its own; it is inactive when this is raised.
    std::function<void(CameraFault)> onFault;
    // A camera was plugged in or out; the list of settings may have changed.
    std::function<void()> onCamerasChanged;
};

} // namespace velmora
