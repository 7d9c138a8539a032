#include "platform/Bitmap.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr QSize Size { 30, 20 };
const QColor Colour { 200, 40, 0 };

// A PNG whose header is whole but whose pixel data is cut short: its size can be read, its pixels cannot.
QByteArray PngWithBrokenPixels()
{
    QByteArray bytes = SolidPng(Size, Colour);
    const qsizetype data = bytes.indexOf("IDAT");
    bytes.truncate(data + 12);
    return bytes;
}

// The size is known before any decoding, every copy waits for the one decode, and the first read by any of them
// decodes for all: the copies end up on the same pixels, not on copies of them.
TEST(DeferredPictureTest, CopiesShareOneDecodeThatWaitsForTheFirstRead)
{
    Bitmap picture;
    ASSERT_TRUE(picture.loadDeferred(DeferredPicture::fromBytes(SolidPng(Size, Colour))));
    const Bitmap copy = picture;
    EXPECT_EQ(QSize(picture.width(), picture.height()), Size);
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_TRUE(picture.decodeDeferred());
    EXPECT_TRUE(copy.decodeDeferred());
    EXPECT_FALSE(picture.soleHolder());

    EXPECT_EQ(copy.image().pixel(0, 0), Colour.rgba());
    EXPECT_FALSE(copy.decodeDeferred());
    EXPECT_TRUE(picture.decodeDeferred()) << "a copy's read decodes, but this one has not read yet";
    EXPECT_EQ(picture.image().constBits(), copy.image().constBits());
    EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32_Premultiplied);
}

// What cannot be read from its header is refused at once and changes nothing; what cannot be decoded later leaves an
// empty picture, as a missing one would, and says so once.
TEST(DeferredPictureTest, UnreadablePicturesAreRefusedOrComeOutEmpty)
{
    Bitmap kept(4, 4);
    EXPECT_EQ(DeferredPicture::fromBytes(QByteArray("not a picture")), nullptr);
    EXPECT_FALSE(kept.loadDeferred(DeferredPicture::fromBytes(QByteArray("not a picture"))));
    EXPECT_EQ(kept.width(), 4);

    int failures = 0;
    Bitmap broken;
    ASSERT_TRUE(broken.loadDeferred(DeferredPicture::fromBytes(PngWithBrokenPixels(), [&failures] { ++failures; })));
    const Bitmap copy = broken;
    EXPECT_EQ(broken.width(), Size.width());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(broken.image().isNull());
    EXPECT_TRUE(broken.isEmpty());
    EXPECT_TRUE(copy.image().isNull());
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace velmora
