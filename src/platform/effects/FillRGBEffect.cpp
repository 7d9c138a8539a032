#include "platform/effects/FillRGBEffect.h"

#include "platform/effects/PixelMap.h"

namespace velmora {

QImage FillRGBEffect::render(const QImage& source) const
{
    const QRgb rgb = m_color.rgb();
    return mapPixels(
        source, [rgb](QRgb pixel) { return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(pixel))); });
}

} // namespace velmora
