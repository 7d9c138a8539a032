/*
 * Plays a picture or a loop of frames as a camera. A timer tick picks the frame for the time since
 * the start, crops it to the chosen setting if the frame changed, and marks it as waiting. The
 * consumer is told once and clears the mark by taking the picture; ticks before that update the
 * picture without telling again.
 */
#include "platform/PictureCamera.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double FramesPerSecond = 30;
constexpr int MillisecondsPerSecond = 1000;
constexpr QSize SmallSize { 640, 480 };

CaptureSetting SettingOfSize(QSize size)
{
    return { size.width(), size.height(), FramesPerSecond, FramesPerSecond, FramesPerSecond };
}

// The middle of `picture` scaled to cover `size`, as a camera's smaller mode crops its sensor.
QImage CroppedTo(const QImage& picture, QSize size)
{
    if (picture.size() == size)
        return picture;
    // Both sides are scaled to reach `size` and the overhang is cut from the middle: 1280 × 720
    // for 640 × 480 becomes 853 × 480, and the copy starts at column 106.
    const QImage covering = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return covering.copy(
        (covering.width() - size.width()) / 2, (covering.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace

PictureRead ReadCameraPicture(const QString& path)
{
    return ReadPictureFile(path, { MaxCameraPictureBytes, CameraPictureDecodeMegabytes, LargestCameraPicture });
}

PictureCamera::PictureCamera(Clock& clock, QImage picture)
    : PictureCamera(clock, std::vector<CameraPictureFrame> { { std::move(picture), 0 } })
{
}

PictureCamera::PictureCamera(Clock& clock, std::vector<CameraPictureFrame> frames)
    : m_frames(std::move(frames))
    , m_ticks(clock, static_cast<int>(MillisecondsPerSecond / FramesPerSecond))
{
    for (CameraPictureFrame& frame : m_frames) {
        // In the game's own pixel format, so a delivered picture is shared, never converted.
        frame.picture = std::move(frame.picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_loopMs += std::max(0, frame.durationMs);
    }
    m_size = m_frames.empty() ? QSize() : m_frames.front().picture.size();
    m_setting = SettingOfSize(m_size);
    if (!m_frames.empty())
        m_delivered = m_frames.front().picture;
    m_ticks.onTimer = [this] { deliver(); };
}

std::vector<CaptureSetting> PictureCamera::availableCaptureSettings() const
{
    std::vector<CaptureSetting> settings { SettingOfSize(m_size) };
    if (m_size != SmallSize)
        settings.push_back(SettingOfSize(SmallSize));
    return settings;
}

std::size_t PictureCamera::frameAt(std::int64_t elapsedMs) const
{
    // A still picture has a duration of 0, and the modulo below would divide by it.
    if (m_loopMs <= 0)
        return 0;
    std::int64_t within = elapsedMs % m_loopMs;
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        // With frames of 100 and 200 ms, 450 ms elapsed leave 150: less 100 is 50, less 200 is
        // negative, so frame 1 shows. A frame without a duration is passed over.
        within -= std::max(0, m_frames[i].durationMs);
        if (within < 0)
            return i;
    }
    return m_frames.size() - 1;
}

void PictureCamera::setCaptureSetting(const CaptureSetting& setting)
{
    const std::vector<CaptureSetting> offered = availableCaptureSettings();
    if (std::find(offered.begin(), offered.end(), setting) == offered.end() || setting == m_setting)
        return;
    m_setting = setting;
    // Cropped here because deliver() crops only when the frame changes, which a still picture's
    // never does.
    m_delivered = CroppedTo(m_frames[m_frame].picture, QSize(setting.Width, setting.Height));
}

void PictureCamera::setActive(bool on)
{
    if (on == active())
        return;
    m_waiting = false;
    m_ticks.setEnabled(on);
    m_startMs = m_ticks.clock().nowMs();
}

bool PictureCamera::takeNewestPicture(QImage& picture)
{
    if (!m_waiting)
        return false;
    m_waiting = false;
    picture = m_delivered;
    return true;
}

void PictureCamera::deliver()
{
    const std::size_t frame = frameAt(m_ticks.clock().nowMs() - m_startMs);
    if (frame != m_frame) {
        m_frame = frame;
        m_delivered = CroppedTo(m_frames[frame].picture, QSize(m_setting.Width, m_setting.Height));
    }
    const bool tell = !m_waiting;
    // Set before the callback, so that it can take the picture straight away.
    m_waiting = true;
    if (tell && onPictureReady)
        onPictureReady();
}

} // namespace velmora
