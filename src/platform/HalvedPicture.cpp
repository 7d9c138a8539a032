#include "platform/HalvedPicture.h"

#include <cstdint>

namespace velmora {

namespace {

// Two channels of a pixel spread over a 32-bit word, sixteen bits apart: four of them add up without one channel
// spilling into the next.
constexpr std::uint32_t EveryOtherChannel = 0x00FF00FF;
// Half of four, in both spread channels: the sum of four rounds to its mean.
constexpr std::uint32_t RoundingOfFour = 0x00020002;

inline std::uint32_t MeanOfFour(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    const std::uint32_t low = (a & EveryOtherChannel) + (b & EveryOtherChannel) + (c & EveryOtherChannel)
        + (d & EveryOtherChannel) + RoundingOfFour;
    const std::uint32_t high = ((a >> 8) & EveryOtherChannel) + ((b >> 8) & EveryOtherChannel)
        + ((c >> 8) & EveryOtherChannel) + ((d >> 8) & EveryOtherChannel) + RoundingOfFour;
    return ((low >> 2) & EveryOtherChannel) | (((high >> 2) & EveryOtherChannel) << 8);
}

} // namespace

QImage Halved(const QImage& picture)
{
    const QSize half(picture.width() / 2, picture.height() / 2);
    if (half.isEmpty())
        return {};
    const bool boxFilters = picture.format() == QImage::Format_ARGB32_Premultiplied
        || picture.format() == QImage::Format_RGB32;
    if (!boxFilters || picture.width() % 2 != 0 || picture.height() % 2 != 0)
        return picture.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage result(half, picture.format());
    for (int y = 0; y < half.height(); ++y) {
        const auto* upper = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        for (int x = 0; x < half.width(); ++x)
            out[x] = MeanOfFour(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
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
