// Pictures drawn through the painter's sampling (turning cards, a pulsing picture) must not shimmer when drawn much
// smaller than they are, and drawing them in bands must not change a pixel.
#include "platform/PictureBlit.h"
#include "platform/RenderCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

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

// A picture with something different in every pixel and every channel, half transparent in places.
QImage varied(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x * 7 + y * 3) % 256;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 13 % 256, y * 5 % 256, (x + y) % 256, alpha)));
        }
    return picture;
}

struct BandedDraw {
    const char* name;
    QSize picture;
    QRectF source;
    QRectF target;
    QPainter::CompositionMode mode;
    qreal opacity;
};

class DrawInBandsTest : public ::testing::TestWithParam<BandedDraw> { };

// Drawn band by band, a picture must come out exactly as one draw of it: no seam where two bands meet, nothing lost
// at the last band, the opacity and composition applied once.
TEST_P(DrawInBandsTest, GivesExactlyWhatOneDrawGives)
{
    const BandedDraw& draw = GetParam();
    const QImage picture = varied(draw.picture);
    const QImage start = varied({ 320, 300 }).mirrored(true, false);
    QImage whole = start;
    QImage banded = start;
    for (QImage* view : { &whole, &banded }) {
        QPainter painter(view);
        painter.setCompositionMode(draw.mode);
        painter.setOpacity(draw.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (view == &whole)
            painter.drawImage(draw.target, picture, draw.source);
        else
            drawInBands(painter, picture, draw.target, draw.source);
    }
    EXPECT_EQ(banded, whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawInBandsTest,
    ::testing::Values(BandedDraw { "BlurScaledUp", { 23, 31 }, { 2.5, 3.25, 17, 25 }, { 0, 0, 301, 290 },
                          QPainter::CompositionMode_Source, 1 },
        BandedDraw { "ScaledDownOver", { 300, 280 }, { 0, 0, 300, 280 }, { 10.5, 7.25, 150.5, 211 },
            QPainter::CompositionMode_SourceOver, 1 },
        BandedDraw { "CrossFadeThroughAnOpacity", { 300, 290 }, { 4, 6, 280, 270 }, { 0, 0, 280, 270 },
            QPainter::CompositionMode_Source, 0.37 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
