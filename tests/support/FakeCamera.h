#pragma once

#include "platform/CameraDevice.h"

#include <QImage>

#include <algorithm>
#include <utility>

namespace velmora::testing {

// A camera whose settings, pictures and faults the test scripts. Like a real one it keeps its own setting when asked
// for one it does not offer, and delivers nothing while inactive.
class FakeCamera final : public CameraDevice {
public:
    FakeCamera() = default;
    explicit FakeCamera(std::vector<CaptureSetting> offered)
        : settings(std::move(offered))
        , current(settings.empty() ? CaptureSetting {} : settings.front())
    {
    }

    std::vector<CaptureSetting> availableCaptureSettings() const override { return settings; }
    CaptureSetting captureSetting() const override { return current; }
    void setCaptureSetting(const CaptureSetting& setting) override
    {
        if (std::find(settings.begin(), settings.end(), setting) != settings.end())
            current = setting;
    }
    CameraKind kind() const override { return cameraKind; }
    void setKind(CameraKind kind) override { cameraKind = kind; }
    bool active() const override { return running; }
    void setActive(bool on) override { running = on && !settings.empty(); }
    bool takeNewestPicture(QImage& picture) override
    {
        if (waiting.isNull())
            return false;
        picture = std::exchange(waiting, QImage());
        return true;
    }

    // A picture arrives, as the event loop hands it over; a running camera tells the game.
    void deliver(QImage picture)
    {
        if (!running)
            return;
        waiting = std::move(picture);
        if (onPictureReady)
            onPictureReady();
    }
    // The camera stops on its own (or does not start).
    void fail(CameraFault fault)
    {
        running = false;
        if (onFault)
            onFault(fault);
    }
    // The camera is pulled out: a running one faults, then the machine reports the change of cameras.
    void unplug()
    {
        settings.clear();
        current = {};
        if (running)
            fail(CameraFault::Lost);
        if (onCamerasChanged)
            onCamerasChanged();
    }

    std::vector<CaptureSetting> settings;
    CaptureSetting current;
    CameraKind cameraKind = CameraKind::Front;
    bool running = false;
    QImage waiting;
};

} // namespace velmora::testing
