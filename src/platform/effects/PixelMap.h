#pragma once

#include <QImage>

namespace velmora {

// A picture of the same size with `pixel` applied to every premultiplied ARGB32 pixel of `source` (which must be in
// that format); `pixel` maps a QRgb to a QRgb.
template <class PixelFunction> QImage mapPixels(const QImage& source, PixelFunction pixel)
{
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = pixel(in[x]);
    }
    return result;
}

} // namespace velmora
