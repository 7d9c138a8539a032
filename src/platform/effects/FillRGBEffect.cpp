#include "platform/effects/FillRGBEffect.h"

#include "platform/effects/PixelMap.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr int Levels = 256;

// The lightness of a premultiplied pixel before premultiplication, 0 … 255.
int lightnessOf(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    return alpha == 0 ? 0 : std::min(255, qGray(pixel) * 255 / alpha);
}

// The average lightness of the visible pixels, each counted by how opaque it is.
double averageLightness(const QImage& source)
{
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            sum += static_cast<double>(lightnessOf(line[x])) * alpha;
            weight += alpha;
        }
    }
    return weight > 0 ? sum / weight : 0;
}

// For every lightness of the source, the colour moved by that lightness's distance from `average` (opaque).
std::array<QRgb, Levels> shadeTable(QColor colour, double average)
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    hue = std::max(hue, 0.0f); // a grey reports no hue
    std::array<QRgb, Levels> table {};
    for (int level = 0; level < Levels; ++level) {
        const auto shifted = static_cast<float>(lightness + (level - average) / (Levels - 1));
        table[static_cast<std::size_t>(level)]
            = QColor::fromHslF(hue, saturation, std::clamp(shifted, 0.0f, 1.0f)).rgb();
    }
    return table;
}

} // namespace

QImage FillRGBEffect::render(const QImage& source) const
{
    if (m_keepShading) {
        const std::array<QRgb, Levels> table = shadeTable(m_color, averageLightness(source));
        return mapPixels(source, [&table](QRgb pixel) {
            const QRgb shade = table[static_cast<std::size_t>(lightnessOf(pixel))];
            return qPremultiply(qRgba(qRed(shade), qGreen(shade), qBlue(shade), qAlpha(pixel)));
        });
    }
    const QRgb rgb = m_color.rgb();
    return mapPixels(
        source, [rgb](QRgb pixel) { return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(pixel))); });
}

} // namespace velmora
