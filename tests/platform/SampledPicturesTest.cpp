// Pictures drawn through the painter's sampling (turning cards, a pulsing picture) must not shimmer when drawn much
// smaller than they are.
#include "platform/PictureBlit.h"
#include "platform/RenderCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace velmora {
namespace {

constexpr int StripedSide = 63;
constexpr int DrawnSide = 21;

// Black and white stripes one pixel wide: sampled every third pixel, it would show only one of its colours.
QImage stripes()
{
    QImage picture(StripedSide, StripedSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < StripedSide; ++y)
        for (int x = 0; x < StripedSide; ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

TEST(SampledPictureTest, AFinePatternDrawnAtAThirdOfItsSizeComesOutEvenedNotAsOneOfItsColours)
{
    const QImage picture = stripes();
    RenderCache scaled;
    QImage view(DrawnSide + 2, DrawnSide + 2, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::red);
    {
        QPainter painter(&view);
        // Turned upside down, so the painter samples it instead of blitting a scaled copy.
        painter.translate(DrawnSide + 1, DrawnSide + 1);
        painter.rotate(180);
        drawPicture(painter, scaled, picture, QRectF(0, 0, DrawnSide, DrawnSide));
    }
    for (int y = 2; y < DrawnSide; ++y)
        for (int x = 2; x < DrawnSide; ++x) {
            const int grey = qGreen(view.pixel(x, y));
            EXPECT_GT(grey, 60) << x << ',' << y;
            EXPECT_LT(grey, 195) << x << ',' << y;
        }
}

} // namespace
} // namespace velmora
