#pragma once

#include "platform/effects/CachedEffect.h"

#include <QColor>

namespace velmora {

// Paints every pixel of the picture in one colour and keeps each pixel's alpha (TFillRGBEffect): the shape stays,
// the colour goes. The colour's own alpha is ignored.
class FillRGBEffect final : public CachedEffect {
public:
    QColor color() const { return m_color; }
    void setColor(QColor color) { setParameter(m_color, color); }

protected:
    QImage render(const QImage& source) const override;

private:
    QColor m_color = Qt::white;
};

} // namespace velmora
