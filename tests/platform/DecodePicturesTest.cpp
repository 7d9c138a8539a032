#include "platform/DecodePictures.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

// More pictures than cores, of mixed sizes and with broken ones among them: each result is in its own place,
// decoded and premultiplied, and a broken one is an empty bitmap.
TEST(DecodePicturesTest, EveryPictureLandsInItsOwnPlaceAndBrokenOnesComeBackEmpty)
{
    std::vector<QByteArray> encoded;
    for (int i = 0; i < 12; ++i)
        encoded.push_back(
            i % 4 == 3 ? QByteArray("not a picture") : SolidPng({ 10 + i * 7, 5 + i }, QColor(i * 20, 0, 0, 128)));
    encoded.emplace_back();

    const std::vector<Bitmap> decoded = DecodePictures(encoded);

    ASSERT_EQ(decoded.size(), encoded.size());
    for (int i = 0; i < 12; ++i) {
        if (i % 4 == 3) {
            EXPECT_TRUE(decoded[i].isEmpty()) << i;
            continue;
        }
        ASSERT_EQ(decoded[i].width(), 10 + i * 7) << i;
        EXPECT_EQ(decoded[i].height(), 5 + i) << i;
        EXPECT_EQ(decoded[i].image().format(), QImage::Format_ARGB32_Premultiplied);
        const QRgb pixel = decoded[i].image().pixel(0, 0);
        EXPECT_EQ(qAlpha(pixel), 128) << i;
        EXPECT_NEAR(qRed(pixel), i * 20 * 128 / 255, 1) << i; // premultiplied
    }
    EXPECT_TRUE(decoded.back().isEmpty());
    EXPECT_TRUE(DecodePictures({}).empty());
}

} // namespace
} // namespace velmora
