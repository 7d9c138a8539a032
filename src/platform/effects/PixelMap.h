#pragma once

#include <QImage>

namespace velmora {

// A picture of the same size with `pixel` applied to every premultiplied ARGB32 pixel of `source` (which must be in
// that format); `pixel` maps a QRgb to a QRgb.
template <class PixelFunction> QImage mapPixels(const QImage& source, PixelFunction pixel)
{
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    // The sizes and the rows are asked once: a call into the library for every pixel costs more than the pixel.
    const int width = source.width();
    const int height = source.height();
    uchar* rows = result.bits();
    const qsizetype stride = result.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(rows + y * stride);
        for (int x = 0; x < width; ++x)
            out[x] = pixel(in[x]);
    }
    return result;
}

} // namespace velmora
