#include "platform/HalvedPicture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

// Each pixel of the half is the rounded mean of its two by two, channel by channel, premultiplied as it came.
TEST(HalvedPictureTest, EachPixelIsTheRoundedMeanOfItsTwoByTwo)
{
    QImage picture(4, 2, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(0, 1, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 1, qRgba(1, 0, 0, 1));
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgba(10, 20, 30, 40 + x + y));
    const QImage half = Halved(picture);
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(half.pixel(0, 0), qRgba(64, 0, 0, 64)) << "256 / 4, rounded";
    EXPECT_EQ(half.pixel(1, 0), qRgba(10, 20, 30, 43)) << "(42 + 43 + 43 + 44) / 4";
}

TEST(HalvedPictureTest, OtherPicturesAreScaledAndTinyOnesGiveNothing)
{
    QImage odd(5, 3, QImage::Format_ARGB32_Premultiplied);
    odd.fill(qRgba(100, 50, 25, 200));
    const QImage half = Halved(odd);
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(1, 0), qRgba(100, 50, 25, 200));
    QImage opaque(6, 4, QImage::Format_RGB32);
    opaque.fill(qRgb(9, 8, 7));
    EXPECT_EQ(Halved(opaque).format(), QImage::Format_RGB32);
    EXPECT_EQ(Halved(opaque).pixel(2, 1), qRgb(9, 8, 7));
    EXPECT_TRUE(Halved(QImage(1, 8, QImage::Format_ARGB32_Premultiplied)).isNull());
}

// A chain hands out the smallest halving still as large as asked, keeps it, and starts again for another picture.
TEST(HalvedPictureTest, AChainGivesTheSmallestHalvingAtLeastAsLargeAsAsked)
{
    QImage picture(64, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    HalvingChain chain;
    EXPECT_EQ(chain.atLeast(picture, { 64, 32 }).cacheKey(), picture.cacheKey());
    const QImage& quarter = chain.atLeast(picture, { 10, 8 });
    EXPECT_EQ(quarter.size(), QSize(16, 8));
    EXPECT_EQ(chain.atLeast(picture, { 16, 5 }).cacheKey(), quarter.cacheKey()) << "kept";
    EXPECT_EQ(chain.atLeast(picture, { 17, 5 }).size(), QSize(32, 16));
    QImage other(8, 8, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::blue);
    EXPECT_EQ(chain.atLeast(other, { 4, 4 }).pixel(0, 0), QColor(Qt::blue).rgba());
}

} // namespace
} // namespace velmora
