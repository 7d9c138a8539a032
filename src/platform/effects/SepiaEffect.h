#pragma once

#include "platform/effects/CachedEffect.h"

namespace velmora {

// Tints the picture brown like an old photograph (TSepiaEffect): Amount 0 leaves it as it is, 1 is full sepia, values
// between blend the two. Alpha is kept.
class SepiaEffect final : public CachedEffect {
public:
    double amount() const { return m_amount; }
    // Clamped to 0 … 1; a value that is not a number is ignored.
    void setAmount(double amount);

protected:
    QImage render(const QImage& source) const override;

private:
    double m_amount = 0.5;
};

} // namespace velmora
