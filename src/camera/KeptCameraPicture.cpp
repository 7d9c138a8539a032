#include "camera/KeptCameraPicture.h"

#include "platform/Bitmap.h"

namespace velmora {

namespace {

constexpr QRgb OpaqueAlpha = 0xff000000;

// Copies `rows` of `from` into `into` (same size, both 32 bits a pixel), each pixel through `opaque`.
template <class Opaque> void CopyRows(const QImage& from, QImage& into, bool mirrored, Opaque opaque)
{
    const int width = from.width();
    uchar* bits = into.bits();
    const qsizetype stride = into.bytesPerLine();
    for (int y = 0; y < from.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(bits + y * stride);
        if (mirrored)
            for (int x = 0; x < width; ++x)
                target[width - 1 - x] = opaque(source[x]);
        else
            for (int x = 0; x < width; ++x)
                target[x] = opaque(source[x]);
    }
}

} // namespace

void KeepCameraPicture(const QImage& picture, bool mirrored, Bitmap& kept)
{
    if (picture.isNull()) {
        kept.assign(Bitmap());
        return;
    }
    // Let go of the kept picture first, so that its pixels are ours alone and are written in place.
    QImage pixels = kept.image();
    kept.assign(Bitmap());
    if (pixels.size() != picture.size() || pixels.format() != QImage::Format_ARGB32_Premultiplied)
        pixels = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // Premultiplied over black: the colour stays, the alpha becomes full.
        CopyRows(picture, pixels, mirrored, [](QRgb pixel) { return pixel | OpaqueAlpha; });
        break;
    case QImage::Format_ARGB32:
        CopyRows(picture, pixels, mirrored, [](QRgb pixel) { return qPremultiply(pixel) | OpaqueAlpha; });
        break;
    default:
        CopyRows(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), pixels, mirrored,
            [](QRgb pixel) { return pixel | OpaqueAlpha; });
        break;
    }
    kept.assign(Bitmap(std::move(pixels)));
}

} // namespace velmora
