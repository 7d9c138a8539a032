// A card turning about its vertical axis is sampled column by column instead of through the raster engine's
// perspective: it must come out as the raster engine draws it, and other transforms must be left to the engine.
#include "platform/TurnedPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace velmora {
namespace {

const QSize PictureSize(55, 80);
const QRectF Card(0, 0, 49, 72);
const QSize View(150, 140);
// Both round their bilinear weights their own way.
constexpr int SamplingTolerance = 2;
// A pixel whose centre lies on the card's slanted edge may be taken by one and left by the other.
constexpr int EdgePixelsAllowed = 4;

// Hard edges and half-transparent patches, so that misplaced samples show.
QImage cardPicture()
{
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < PictureSize.height(); ++y)
        for (int x = 0; x < PictureSize.width(); ++x) {
            const int alpha = (x / 5 + y / 7) % 3 == 0 ? 255 : (x * 7 + y * 3) % 256;
            picture.setPixel(x, y, qPremultiply(qRgba(x * 13 % 256, y * 5 % 256, (x + y) % 256, alpha)));
        }
    return picture;
}

QImage backdrop(qreal ratio)
{
    QImage view(View * ratio, QImage::Format_ARGB32_Premultiplied);
    view.fill(qRgb(30, 120, 200));
    view.setDevicePixelRatio(ratio);
    return view;
}

// The card's place in the view, turned by `degrees` about its vertical middle as the card row turns its cards.
QTransform turned(qreal degrees, qreal scale)
{
    QTransform t;
    t.translate(View.width() / 2.0, View.height() / 2.0);
    t.rotate(degrees, Qt::YAxis);
    t.scale(scale, scale);
    t.translate(-Card.width() / 2, -Card.height() / 2);
    return t;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
        std::abs(qAlpha(a) - qAlpha(b)) });
}

struct TurnCase {
    const char* name;
    qreal degrees;
    qreal scale;
    qreal opacity;
    qreal ratio;
};

class TurnedPictureTest : public ::testing::TestWithParam<TurnCase> { };

TEST_P(TurnedPictureTest, ComesOutAsTheRasterEngineSamplesIt)
{
    const TurnCase& c = GetParam();
    const QImage picture = cardPicture();
    QImage expected = backdrop(c.ratio);
    QImage drawn = backdrop(c.ratio);
    {
        QPainter painter(&expected);
        painter.setTransform(turned(c.degrees, c.scale));
        painter.setOpacity(c.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(Card, picture);
    }
    {
        QPainter painter(&drawn);
        painter.setTransform(turned(c.degrees, c.scale));
        painter.setOpacity(c.opacity);
        ASSERT_TRUE(drawTurned(painter, picture, Card));
    }
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (channelDifference(drawn.pixel(x, y), expected.pixel(x, y)) > SamplingTolerance)
                ++differing;
    EXPECT_LE(differing, EdgePixelsAllowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedPictureTest,
    ::testing::Values(TurnCase { "Flat", 0.5, 1, 1, 1 }, TurnCase { "Turning", 20, 1, 1, 1 },
        TurnCase { "ComingCloser", 45, 1.7, 1, 1 }, TurnCase { "NearlyEdgeOn", 85, 1, 1, 1 },
        TurnCase { "SeenFromBehind", 135, 1.3, 1, 1 }, TurnCase { "ThroughAnOpacity", 70, 1, 0.6, 1 },
        TurnCase { "DoubleDensity", 30, 1.2, 0.8, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnedPictureRefusalTest, OtherTransformsAreLeftToTheRasterEngine)
{
    QTransform tipped;
    tipped.rotate(30, Qt::XAxis);
    QTransform leaning;
    leaning.rotate(30);
    for (const QTransform& transform : { tipped, leaning, QTransform::fromScale(2, 3) }) {
        QImage view = backdrop(1);
        const QImage before = view;
        {
            QPainter painter(&view);
            painter.setTransform(transform);
            EXPECT_FALSE(drawTurned(painter, cardPicture(), Card));
        }
        EXPECT_EQ(view, before);
    }
}

} // namespace
} // namespace velmora
