#pragma once

#include "platform/CameraDevice.h"
#include "platform/Clock.h"

#include <QImage>

namespace velmora {

// A camera that films one still picture: it offers the picture at its own size and at 640 × 480 (cropped to fill),
// and while active delivers it 30 times a second as if it were live. It serves machines without a webcam,
// demonstrations and tests. Front and back are the same picture; only the game's mirroring tells them apart.
class PictureCamera final : public CameraDevice {
public:
    PictureCamera(Clock& clock, QImage picture);

    std::vector<CaptureSetting> availableCaptureSettings() const override;
    CaptureSetting captureSetting() const override { return m_setting; }
    void setCaptureSetting(const CaptureSetting& setting) override;
    CameraKind kind() const override { return m_kind; }
    void setKind(CameraKind kind) override { m_kind = kind; }
    bool active() const override { return m_ticks.enabled(); }
    void setActive(bool on) override;
    bool takeNewestPicture(QImage& picture) override;

private:
    void deliver();

    QImage m_picture;
    QImage m_delivered;
    CaptureSetting m_setting;
    CameraKind m_kind = CameraKind::Front;
    Timer m_ticks;
    bool m_waiting = false;
};

} // namespace velmora
