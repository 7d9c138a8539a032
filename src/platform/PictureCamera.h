#pragma once

#include "platform/CameraDevice.h"
#include "platform/CameraPictureFrames.h"
#include "platform/Clock.h"
#include "platform/PictureFile.h"

#include <QImage>

namespace velmora {

// A camera that films one still picture, or a moving one (its frames in turn, each as long as it stands, looped from
// the moment the camera starts): it offers the picture at its first frame's size and at 640 × 480 (cropped to fill),
// and while active delivers it 30 times a second as if it were live. It serves machines without a webcam,
// demonstrations and tests. Front and back are the same picture; only the game's mirroring tells them apart.
class PictureCamera final : public CameraDevice {
public:
    PictureCamera(Clock& clock, QImage picture);
    // Films `frames` in turn; at least one.
    PictureCamera(Clock& clock, std::vector<CameraPictureFrame> frames);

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
    // The frame shown `elapsedMs` after the camera started.
    std::size_t frameAt(std::int64_t elapsedMs) const;

    std::vector<CameraPictureFrame> m_frames;
    std::int64_t m_loopMs = 0;
    std::int64_t m_startMs = 0;
    std::size_t m_frame = 0;
    QSize m_size;
    QImage m_delivered;
    CaptureSetting m_setting;
    CameraKind m_kind = CameraKind::Front;
    Timer m_ticks;
    bool m_waiting = false;
};

// The most a picture camera films: a webcam's HD mode. A larger picture (a phone's 48-megapixel photo) is decoded
// down to it once, when read, so that every frame costs what a webcam's would and the picture fits in memory.
inline constexpr QSize LargestCameraPicture { 1280, 720 };
// A phone photo is some 20 MB; a file far beyond that is no photo.
inline constexpr qint64 MaxCameraPictureBytes = 128 * 1024 * 1024;
// Enough for a picture decoded at LargestCameraPicture (or an eighth of a photo's size on the way), far below what a
// 48-megapixel photo would need in full.
inline constexpr int CameraPictureDecodeMegabytes = 64;

// Reads the picture for a picture camera from `path` (see ReadPictureFile): never waits on what stands there and
// brings a large picture down to fit LargestCameraPicture.
PictureRead ReadCameraPicture(const QString& path);

} // namespace velmora
