/*
 * Checks how KeepCameraPicture stores a camera frame in a Bitmap: converted to opaque
 * premultiplied ARGB, mirrored on request, and written into the pixels already there when size and
 * ownership allow. Small pictures with one colour per column make a mirrored result readable from
 * single pixels.
 */
#include "camera/KeptCameraPicture.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

// As wide as the list of colours in Columns() is long, which x indexes directly.
constexpr QSize Frame { 4, 2 };

// Each column its own colour, in `format`; alpha below full where the format has one.
QImage Columns(QImage::Format format, int alpha = 255)
{
    QImage picture(Frame, format);
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::white };
    for (int y = 0; y < Frame.height(); ++y)
        for (int x = 0; x < Frame.width(); ++x) {
            QColor colour = colours[x];
            colour.setAlpha(alpha);
            picture.setPixelColor(x, y, colour);
        }
    return picture;
}

struct KeepCase {
    const char* name;
    QImage::Format format;
    bool mirrored;
};

class KeptCameraPictureTest : public ::testing::TestWithParam<KeepCase> { };

TEST_P(KeptCameraPictureTest, KeepsThePictureOpaqueInTheGamesFormatMirroredWhenAsked)
{
    const KeepCase& c = GetParam();
    Bitmap kept;
    KeepCameraPicture(Columns(c.format), c.mirrored, kept);

    const QImage& pixels = kept.image();
    ASSERT_EQ(pixels.size(), Frame);
    EXPECT_EQ(pixels.format(), QImage::Format_ARGB32_Premultiplied);
    // Mirroring swaps column 0 with 3 and 1 with 2, so white and blue appear where red and green
    // were.
    EXPECT_EQ(pixels.pixelColor(0, 1), c.mirrored ? QColor(Qt::white) : QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(1, 0), c.mirrored ? QColor(Qt::blue) : QColor(Qt::green));
}

// The name goes into the test's name, where GoogleTest accepts only letters, digits and
// underscores, and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Formats, KeptCameraPictureTest,
    ::testing::Values(KeepCase { "Rgb32", QImage::Format_RGB32, false },
        KeepCase { "Rgb32Mirrored", QImage::Format_RGB32, true },
        KeepCase { "Premultiplied", QImage::Format_ARGB32_Premultiplied, false },
        KeepCase { "PremultipliedMirrored", QImage::Format_ARGB32_Premultiplied, true },
        KeepCase { "Straight", QImage::Format_ARGB32, true }, KeepCase { "Rgb888", QImage::Format_RGB888, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptCameraPictureAlphaTest, AHalfClearPictureIsKeptAsItShowsOverBlack)
{
    Bitmap kept;
    KeepCameraPicture(Columns(QImage::Format_ARGB32, 128), false, kept);
    const QColor red = kept.image().pixelColor(0, 0);
    EXPECT_EQ(red.alpha(), 255);
    // Red 255 at alpha 128 over black is 255 × 128 / 255 = 128; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(red.red(), 128, 1);
    EXPECT_EQ(red.green(), 0);
}

TEST(KeptCameraPictureReuseTest, TheNextPictureGoesIntoTheSamePixelsUnlessSomeoneStillHoldsThem)
{
    Bitmap kept;
    KeepCameraPicture(Columns(QImage::Format_RGB32), false, kept);
    // constBits() does not detach the image, so the address can be compared with the later one.
    const uchar* first = kept.image().constBits();
    KeepCameraPicture(Columns(QImage::Format_RGB32), true, kept);
    EXPECT_EQ(kept.image().constBits(), first) << "a picture of the same size reuses the pixels";

    // The second holder shares the pixels of the mirrored picture, whose column 0 is white; the
    // next call must therefore write elsewhere.
    const Bitmap held = kept;
    KeepCameraPicture(Columns(QImage::Format_RGB32), false, kept);
    EXPECT_EQ(held.image().pixelColor(0, 0), QColor(Qt::white)) << "a holder's picture is never written over";
    EXPECT_EQ(kept.image().pixelColor(0, 0), QColor(Qt::red));

    // This image's pixels are never set, so only its size can be checked.
    KeepCameraPicture(QImage(QSize(2, 2), QImage::Format_RGB32), false, kept);
    EXPECT_EQ(kept.image().size(), QSize(2, 2)) << "a new size gets new pixels";
}

} // namespace
} // namespace velmora
