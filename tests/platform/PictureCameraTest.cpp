#include "platform/PictureCamera.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A 1000 × 500 picture: red with a blue middle third, so a crop to 640 × 480 shows where it was taken from.
QImage Photograph()
{
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 333; x < 667; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

TEST(PictureCameraTest, OffersThePictureAtItsOwnSizeAndAt640By480AndFilmsItThirtyTimesASecond)
{
    ManualClock clock;
    PictureCamera camera(clock, Photograph());
    const std::vector<CaptureSetting> expected { { 1000, 500, 30, 30, 30 }, { 640, 480, 30, 30, 30 } };
    EXPECT_EQ(camera.availableCaptureSettings(), expected);
    EXPECT_EQ(camera.captureSetting(), expected[0]);

    int announced = 0;
    camera.onPictureReady = [&] { ++announced; };
    QImage picture;
    clock.advance(1000);
    EXPECT_EQ(announced, 0) << "an inactive camera films nothing";
    EXPECT_FALSE(camera.takeNewestPicture(picture));

    camera.setActive(true);
    clock.advance(100);
    EXPECT_EQ(announced, 1) << "one announcement while the picture waits, however many frames passed";
    ASSERT_TRUE(camera.takeNewestPicture(picture));
    EXPECT_EQ(picture.size(), QSize(1000, 500));

    camera.setCaptureSetting(expected[1]);
    EXPECT_EQ(camera.captureSetting(), expected[1]);
    clock.advance(34);
    ASSERT_TRUE(camera.takeNewestPicture(picture));
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.pixelColor(320, 240), QColor(Qt::blue)) << "cropped about the middle, not squeezed";
    EXPECT_EQ(picture.pixelColor(5, 240), QColor(Qt::red));

    camera.setCaptureSetting({ 320, 240, 30, 30, 30 });
    EXPECT_EQ(camera.captureSetting(), expected[1]) << "a setting it does not offer is refused";
}

} // namespace
} // namespace velmora
