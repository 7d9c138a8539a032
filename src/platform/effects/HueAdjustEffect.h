#pragma once

#include "platform/effects/CachedEffect.h"

namespace velmora {

// Turns every colour round the colour wheel (THueAdjustEffect): Hue is in turns, so 0.5 gives the opposite colour
// and −1, 0 and 1 leave the picture as it is. Brightness, saturation and alpha are kept; greys stay grey.
class HueAdjustEffect final : public CachedEffect {
public:
    double hue() const { return m_hue; }
    // Clamped to −1 … 1; a value that is not a number is ignored.
    void setHue(double hue);

protected:
    QImage render(const QImage& source) const override;

private:
    double m_hue = 0;
};

} // namespace velmora
