#include "platform/effects/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Box passes in each direction; three boxes in a row are close to a Gaussian.
constexpr int BoxPasses = 3;
// Above this radius the picture is reduced until the remaining blur is this many pixels of the reduced copy.
constexpr double ReducedRadius = 2.0;

// One box pass over `count` pixels spaced `stride` apart, edges extended: each output pixel is the mean of the
// 2 × radius + 1 pixels around it. `scratch` holds a copy of the line.
void boxLine(QRgb* line, int count, qsizetype stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<std::size_t>(i)] = line[i * stride];
    const auto at = [&](int i) { return scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    const int window = 2 * radius + 1;
    std::array<int, 4> sum{};
    const auto add = [&sum](QRgb pixel, int sign) {
        sum[0] += sign * qAlpha(pixel);
        sum[1] += sign * qRed(pixel);
        sum[2] += sign * qGreen(pixel);
        sum[3] += sign * qBlue(pixel);
    };
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    const int half = window / 2;
    for (int i = 0; i < count; ++i) {
        line[i * stride] = qRgba((sum[1] + half) / window, (sum[2] + half) / window, (sum[3] + half) / window,
            (sum[0] + half) / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

void boxBlur(QImage& image, int radius)
{
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < BoxPasses; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxLine(pixels + y * stride, image.width(), 1, radius, scratch);
        for (int x = 0; x < image.width(); ++x)
            boxLine(pixels + x, image.height(), stride, radius, scratch);
    }
}

} // namespace

QImage blurred(const QImage& source, double radius)
{
    if (!(radius >= 0.5) || source.isNull())
        return source;
    const double reduction = std::max(1.0, radius / ReducedRadius);
    const QSize full = source.size();
    const QSize reducedSize(std::max(1, int(std::lround(full.width() / reduction))),
        std::max(1, int(std::lround(full.height() / reduction))));
    QImage work = reducedSize == full
        ? source.copy()
        : source.scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boxBlur(work, std::max(1, int(std::lround(radius / reduction))));
    if (work.size() != full)
        work = work.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return work;
}

} // namespace velmora
