#include "platform/effects/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Box passes in each direction; three boxes in a row are close to a Gaussian.
constexpr int BoxPasses = 3;
// Above this radius the picture is reduced until the remaining blur is this many pixels of the reduced copy.
constexpr double ReducedRadius = 2.0;
// The box radius never exceeds the reduced radius rounded; the packed sums below rely on a small window.
constexpr int MaxBoxRadius = 2;

// The four channels of a pixel in 16-bit lanes of one 64-bit word, so one addition sums all four. A window of up
// to 257 pixels cannot overflow a lane.
using Lanes = std::uint64_t;
static_assert((2 * MaxBoxRadius + 1) * 255 < 0x10000);

Lanes spread(QRgb pixel)
{
    const Lanes p = pixel;
    return ((p & 0xFF000000u) << 24) | ((p & 0x00FF0000u) << 16) | ((p & 0x0000FF00u) << 8) | (p & 0x000000FFu);
}

// The mean of a window's lanes; `reciprocal` is 65536 / window, rounded.
QRgb mean(Lanes sum, std::uint32_t reciprocal)
{
    const auto lane
        = [&](int shift) { return ((std::uint32_t((sum >> shift) & 0xFFFFu) * reciprocal) + 0x8000u) >> 16; };
    return (lane(48) << 24) | (lane(32) << 16) | (lane(16) << 8) | lane(0);
}

// One box pass along the rows of `from` into `to`; edges extended.
void boxRows(const QImage& from, QImage& to, int radius, std::uint32_t reciprocal)
{
    const int width = from.width();
    const std::size_t window = 2 * static_cast<std::size_t>(radius) + 1;
    std::vector<Lanes> padded(static_cast<std::size_t>(width) + window);
    for (int y = 0; y < from.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (std::size_t i = 0; i < padded.size(); ++i)
            padded[i] = spread(in[std::clamp(int(i) - radius, 0, width - 1)]);
        Lanes sum = 0;
        for (std::size_t i = 0; i < window; ++i)
            sum += padded[i];
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            out[x] = mean(sum, reciprocal);
            sum = sum + padded[x + window] - padded[x];
        }
    }
}

// One box pass along the columns of `from` into `to`, row by row so memory is read in order; edges extended.
void boxColumns(const QImage& from, QImage& to, int radius, std::uint32_t reciprocal)
{
    const int width = from.width();
    const int height = from.height();
    const auto row
        = [&](int y) { return reinterpret_cast<const QRgb*>(from.constScanLine(std::clamp(y, 0, height - 1))); };
    std::vector<Lanes> sums(static_cast<std::size_t>(width), 0);
    for (int y = -radius; y <= radius; ++y) {
        const QRgb* in = row(y);
        for (int x = 0; x < width; ++x)
            sums[static_cast<std::size_t>(x)] += spread(in[x]);
    }
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        const QRgb* entering = row(y + radius + 1);
        const QRgb* leaving = row(y - radius);
        for (int x = 0; x < width; ++x) {
            Lanes& sum = sums[static_cast<std::size_t>(x)];
            out[x] = mean(sum, reciprocal);
            sum = sum + spread(entering[x]) - spread(leaving[x]);
        }
    }
}

void boxBlur(QImage& image, int radius)
{
    const auto reciprocal = static_cast<std::uint32_t>(std::lround(65536.0 / (2 * radius + 1)));
    QImage scratch(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < BoxPasses; ++pass) {
        boxRows(image, scratch, radius, reciprocal);
        boxColumns(scratch, image, radius, reciprocal);
    }
}

} // namespace

QImage blurredReduced(const QImage& source, double radius)
{
    if (!(radius >= 0.5) || source.isNull())
        return source;
    const double reduction = std::max(1.0, radius / ReducedRadius);
    const QSize full = source.size();
    const QSize reducedSize(std::max(1, int(std::lround(full.width() / reduction))),
        std::max(1, int(std::lround(full.height() / reduction))));
    QImage work = reducedSize == full ? source.copy()
                                      : source.scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boxBlur(work, std::clamp(int(std::lround(radius / reduction)), 1, MaxBoxRadius));
    return work;
}

QImage blurred(const QImage& source, double radius)
{
    QImage work = blurredReduced(source, radius);
    if (work.size() != source.size())
        work = work.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return work;
}

} // namespace velmora
