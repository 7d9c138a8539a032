#include "platform/effects/HueAdjustEffect.h"

#include "platform/effects/PixelMap.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The colour wheel in sixths: red 0, yellow 1, green 2, cyan 3, blue 4, magenta 5.
constexpr float Sectors = 6.0f;

// Rotates one colour by `shift` sixths of the wheel, keeping its largest and smallest channel (HSV value and
// chroma). This scales with the colour, so premultiplied channels can be turned as they are.
QRgb rotateHue(QRgb pixel, float shift)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    const int high = std::max({ r, g, b });
    const int low = std::min({ r, g, b });
    const int chroma = high - low;
    if (chroma == 0)
        return pixel;
    float sector;
    if (high == r)
        sector = float(g - b) / float(chroma);
    else if (high == g)
        sector = 2.0f + float(b - r) / float(chroma);
    else
        sector = 4.0f + float(r - g) / float(chroma);
    sector = std::fmod(sector + shift, Sectors);
    if (sector < 0)
        sector += Sectors;
    // Channel n of the turned colour, from the standard HSV reconstruction.
    const auto channel = [&](float n) {
        const float k = std::fmod(n + sector, Sectors);
        const float weight = std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
        return static_cast<int>(std::lround(float(high) - float(chroma) * weight));
    };
    return qRgba(channel(5.0f), channel(3.0f), channel(1.0f), qAlpha(pixel));
}

} // namespace

void HueAdjustEffect::setHue(double hue)
{
    if (std::isnan(hue))
        return;
    setParameter(m_hue, std::clamp(hue, -1.0, 1.0));
}

QImage HueAdjustEffect::render(const QImage& source) const
{
    const auto shift = static_cast<float>(m_hue) * Sectors;
    if (std::fmod(shift, Sectors) == 0.0f)
        return source;
    return mapPixels(source, [shift](QRgb pixel) { return rotateHue(pixel, shift); });
}

} // namespace velmora
