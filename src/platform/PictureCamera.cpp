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
    // In the game's own pixel format, so a delivered picture is shared, never converted.
    : m_picture(std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied))
    , m_setting(SettingOfSize(m_picture.size()))
    , m_ticks(clock, static_cast<int>(MillisecondsPerSecond / FramesPerSecond))
{
    m_delivered = m_picture;
    m_ticks.onTimer = [this] { deliver(); };
}

std::vector<CaptureSetting> PictureCamera::availableCaptureSettings() const
{
    std::vector<CaptureSetting> settings { SettingOfSize(m_picture.size()) };
    if (m_picture.size() != SmallSize)
        settings.push_back(SettingOfSize(SmallSize));
    return settings;
}

void PictureCamera::setCaptureSetting(const CaptureSetting& setting)
{
    const std::vector<CaptureSetting> offered = availableCaptureSettings();
    if (std::find(offered.begin(), offered.end(), setting) == offered.end() || setting == m_setting)
        return;
    m_setting = setting;
    m_delivered = CroppedTo(m_picture, QSize(setting.Width, setting.Height));
}

void PictureCamera::setActive(bool on)
{
    if (on == active())
        return;
    m_waiting = false;
    m_ticks.setEnabled(on);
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
    const bool tell = !m_waiting;
    m_waiting = true;
    if (tell && onPictureReady)
        onPictureReady();
}

} // namespace velmora
