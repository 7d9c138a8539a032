#include "platform/effects/SepiaEffect.h"

#include "platform/effects/PixelMap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// The usual sepia tone matrix: each output channel from the input red, green and blue.
constexpr std::array<std::array<float, 3>, 3> SepiaTone { {
    { 0.393f, 0.769f, 0.189f },
    { 0.349f, 0.686f, 0.168f },
    { 0.272f, 0.534f, 0.131f },
} };

} // namespace

void SepiaEffect::setAmount(double amount)
{
    if (std::isnan(amount))
        return;
    setParameter(m_amount, std::clamp(amount, 0.0, 1.0));
}

QImage SepiaEffect::render(const QImage& source) const
{
    // Blending with the identity folds the amount into one matrix. It is linear, so it works on premultiplied
    // pixels directly; a channel is capped at the pixel's alpha to stay a valid premultiplied colour.
    std::array<std::array<float, 3>, 3> matrix {};
    const auto amount = static_cast<float>(m_amount);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            matrix[row][column] = amount * SepiaTone[row][column] + (row == column ? 1.0f - amount : 0.0f);
    return mapPixels(source, [&matrix](QRgb pixel) {
        const std::array<float, 3> in { float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel)) };
        const float alpha = float(qAlpha(pixel));
        std::array<int, 3> out {};
        for (std::size_t row = 0; row < 3; ++row) {
            const float value = matrix[row][0] * in[0] + matrix[row][1] * in[1] + matrix[row][2] * in[2];
            out[row] = static_cast<int>(std::lround(std::min(value, alpha)));
        }
        return qRgba(out[0], out[1], out[2], qAlpha(pixel));
    });
}

} // namespace velmora
