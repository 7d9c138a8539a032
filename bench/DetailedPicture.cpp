/*
 * Builds a test picture from wrapping colour ramps, so neighbouring pixels differ.
 */
#include "DetailedPicture.h"

namespace velmora::bench {

QImage DetailedCameraPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // For example, x = 40, y = 60 gives red 280 % 256 = 24, green 44, blue 100.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256);
    }
    return picture;
}

} // namespace velmora::bench
