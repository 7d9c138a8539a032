#include "platform/HalvedPicture.h"

#include <cstdint>

namespace velmora {

namespace {

constexpr int Channels = 4;
// Half of four: the sum of four rounds to its mean.
constexpr unsigned RoundingOfFour = 2;

// One row of the half from the two rows it stands for, channel by channel: written over bytes with sums that fit
// sixteen bits, so that the compiler works on many channels in one instruction.
void halveRow(const std::uint8_t* upper, const std::uint8_t* lower, std::uint8_t* out, int halfWidth)
{
    for (int x = 0; x < halfWidth; ++x) {
        const std::uint8_t* above = upper + 2 * Channels * x;
        const std::uint8_t* below = lower + 2 * Channels * x;
        for (int c = 0; c < Channels; ++c) {
            const auto sum = static_cast<std::uint16_t>(
                above[c] + above[c + Channels] + below[c] + below[c + Channels] + RoundingOfFour);
            out[Channels * x + c] = static_cast<std::uint8_t>(sum >> 2);
        }
    }
}

// True when the box filter applies: a premultiplied ARGB32 or RGB32 picture of even sides.
bool HalvesExactly(const QImage& picture)
{
    const bool boxFilters = picture.format() == QImage::Format_ARGB32_Premultiplied
        || picture.format() == QImage::Format_RGB32;
    return boxFilters && picture.width() % 2 == 0 && picture.height() % 2 == 0;
}

} // namespace

QImage Halved(const QImage& picture)
{
    const QSize half(picture.width() / 2, picture.height() / 2);
    if (half.isEmpty())
        return {};
    if (!HalvesExactly(picture))
        return picture.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage result(half, picture.format());
    for (int y = 0; y < half.height(); ++y)
        halveRow(picture.constScanLine(2 * y), picture.constScanLine(2 * y + 1), result.scanLine(y), half.width());
    return result;
}

const QImage& HalvingChain::atLeast(const QImage& picture, QSize size)
{
    if (picture.cacheKey() != m_key) {
        m_halves.clear();
        m_key = picture.cacheKey();
    }
    const QImage* nearest = &picture;
    for (std::size_t level = 0;; ++level) {
        const QSize half(nearest->width() / 2, nearest->height() / 2);
        if (half.isEmpty() || half.width() < size.width() || half.height() < size.height())
            return *nearest;
        if (level == m_halves.size())
            m_halves.push_back(Halved(*nearest));
        nearest = &m_halves[level];
    }
}

} // namespace velmora
