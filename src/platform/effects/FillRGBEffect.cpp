/*
 * Recolours a picture while keeping each pixel's alpha, either in one flat colour or shaded by the
 * picture's own lightness. For shading, one pass stores every pixel's lightness and an average
 * weighted by alpha, a table then gives the finished colour for each of the 256 lightness levels,
 * and a second pass looks each pixel up. Both passes walk the rows in the same order, because the
 * stored lightness is matched to its pixel by position alone.
 */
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
    // Dividing by alpha undoes the premultiplication: grey 64 at alpha 128 gives 64 * 255 / 128 =
    // 127. A clear pixel answers 0, which also avoids dividing by zero.
    return alpha == 0 ? 0 : std::min(255, qGray(pixel) * 255 / alpha);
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
        // With lightness 0.5 and average 100, level 100 keeps the colour's own lightness and level
        // 151 gives 0.5 + 51 / 255 = 0.7. Sums outside 0 to 1 are clamped below to black or white.
        const auto shifted = static_cast<float>(lightness + (level - average) / (Levels - 1));
        table[static_cast<std::size_t>(level)]
            = QColor::fromHslF(hue, saturation, std::clamp(shifted, 0.0f, 1.0f)).rgb();
    }
    return table;
}

} // namespace

const FillRGBEffect::Shading& FillRGBEffect::shadingOf(const QImage& source) const
{
    if (m_shading.sourceKey == source.cacheKey() && !m_shading.levels.isEmpty())
        return m_shading;
    const int width = source.width();
    const int height = source.height();
    m_shading.levels.resize(qsizetype(width) * height);
    auto* level = reinterpret_cast<uchar*>(m_shading.levels.data());
    // The average lightness of the visible pixels, each counted by how opaque it is.
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(line[x]);
            const int lightness = lightnessOf(line[x]);
            *level++ = static_cast<uchar>(lightness);
            sum += static_cast<double>(lightness) * alpha;
            weight += alpha;
        }
    }
    // Lightness 200 at alpha 255 and 100 at alpha 51 average (51000 + 5100) / 306, about 183. A
    // wholly transparent picture has no weight and takes 0.
    m_shading.average = weight > 0 ? sum / weight : 0;
    m_shading.sourceKey = source.cacheKey();
    return m_shading;
}

QImage FillRGBEffect::render(const QImage& source) const
{
    if (m_keepShading) {
        const Shading& shading = shadingOf(source);
        const std::array<QRgb, Levels> table = shadeTable(m_color, shading.average);
        const auto* level = reinterpret_cast<const uchar*>(shading.levels.constData());
        // The level pointer must advance for transparent pixels too, or every later pixel would
        // get a neighbour's shade.
        return mapPixels(source, [&table, &level](QRgb pixel) {
            const QRgb shade = table[*level++];
            const int alpha = qAlpha(pixel);
            return alpha == 0 ? 0 : qPremultiply(qRgba(qRed(shade), qGreen(shade), qBlue(shade), alpha));
        });
    }
    const QRgb rgb = m_color.rgb();
    return mapPixels(
        source, [rgb](QRgb pixel) { return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(pixel))); });
}

} // namespace velmora
