#include "platform/animations/BitmapListAnimation.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The `cell` of `strip` as a picture of its own that reads the strip's pixels in place, so that the frames of a strip
// cost no second copy of it; each frame keeps the strip's pixels alive.
QImage FrameOfStrip(const QImage& strip, const QRect& cell)
{
    auto* held = new QImage(strip);
    const int bytesPerPixel = held->depth() / 8;
    const uchar* first = held->constBits() + cell.y() * held->bytesPerLine() + cell.x() * bytesPerPixel;
    return QImage(first, cell.width(), cell.height(), held->bytesPerLine(), held->format(),
        [](void* picture) { delete static_cast<QImage*>(picture); }, held);
}

} // namespace

void BitmapListAnimation::setAnimationBitmap(const Bitmap& strip)
{
    m_strip.assign(strip);
    m_framesCut = false;
}

void BitmapListAnimation::setAnimationCount(int count)
{
    m_count = std::max(0, count);
    m_framesCut = false;
}

void BitmapListAnimation::setAnimationRowCount(int rows)
{
    m_rows = std::max(1, rows);
    m_framesCut = false;
}

void BitmapListAnimation::setPropertyName(const QString& name)
{
    m_propertyName = name;
    m_setter = bitmapPropertySetter(target(), name);
}

const std::vector<Bitmap>& BitmapListAnimation::frames() const
{
    if (!m_framesCut)
        cutFrames();
    return m_frames;
}

void BitmapListAnimation::cutFrames() const
{
    m_frames.clear();
    m_framesCut = true;
    if (m_count <= 0 || m_strip.isEmpty())
        return;
    const int columns = (m_count + m_rows - 1) / m_rows;
    const int frameWidth = m_strip.width() / columns;
    const int frameHeight = m_strip.height() / m_rows;
    if (frameWidth <= 0 || frameHeight <= 0)
        return;
    m_frames.reserve(static_cast<std::size_t>(m_count));
    for (int k = 0; k < m_count; ++k) {
        const QRect cell((k % columns) * frameWidth, (k / columns) * frameHeight, frameWidth, frameHeight);
        m_frames.emplace_back(FrameOfStrip(m_strip.image(), cell));
    }
}

int BitmapListAnimation::frameAt(double fraction) const
{
    if (m_count <= 0)
        return -1;
    const double index = std::floor(std::clamp(fraction, 0.0, 1.0) * m_count);
    return std::min(m_count - 1, static_cast<int>(index));
}

void BitmapListAnimation::prepareRun()
{
    m_shownFrame = -1;
}

void BitmapListAnimation::applyFraction(double fraction)
{
    // Only a new frame is handed over, so the target repaints at the strip's frame rate, not at every tick.
    const int frame = frameAt(fraction);
    const auto& cut = frames();
    if (frame == m_shownFrame || frame < 0 || frame >= static_cast<int>(cut.size()) || !m_setter)
        return;
    m_shownFrame = frame;
    m_setter(cut[static_cast<std::size_t>(frame)]);
}

} // namespace velmora
