#pragma once

#include "platform/effects/CachedEffect.h"

#include <QByteArray>
#include <QColor>

namespace velmora {

// Paints every pixel of the picture in one colour and keeps each pixel's alpha (TFillRGBEffect): the shape stays,
// the colour goes. The colour's own alpha is ignored. With KeepShading the picture's light and shade stay too: each
// pixel is the colour made lighter or darker by as much as the pixel is lighter or darker than the picture's
// average, so a shaded grey drawing comes out shaded in the colour.
class FillRGBEffect final : public CachedEffect {
public:
    QColor color() const { return m_color; }
    void setColor(QColor color) { setParameter(m_color, color); }
    bool keepShading() const { return m_keepShading; }
    void setKeepShading(bool on) { setParameter(m_keepShading, on); }

protected:
    QImage render(const QImage& source) const override;

private:
    // What shading needs of a source, worked out once for it: a drag over the colours changes only the colour.
    struct Shading {
        qint64 sourceKey = 0;
        QByteArray levels; // each pixel's lightness before premultiplication
        double average = 0;
    };
    const Shading& shadingOf(const QImage& source) const;

    QColor m_color = Qt::white;
    bool m_keepShading = false;
    mutable Shading m_shading;
};

} // namespace velmora
