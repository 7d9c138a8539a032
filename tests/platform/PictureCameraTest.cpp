/*
 * Checks a camera that films a still picture, and the reader that loads such a picture from disk.
 * The camera runs on a manual clock, so frames come only when a test advances it, and a picture is
 * first announced through the callback, then fetched by a take. The reader hands back either a
 * picture or a sentence saying what is wrong, and the parameterized cases put different unreadable
 * things at the path.
 */
#include "platform/PictureCamera.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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
    // The picture's own size comes first, and it is also the setting in force before one is
    // chosen.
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
    // At 30 frames a second 100 ms spans about three frames, and nothing is taken in between, so
    // they share one announcement.
    clock.advance(100);
    EXPECT_EQ(announced, 1) << "one announcement while the picture waits, however many frames passed";
    ASSERT_TRUE(camera.takeNewestPicture(picture));
    EXPECT_EQ(picture.size(), QSize(1000, 500));

    camera.setCaptureSetting(expected[1]);
    EXPECT_EQ(camera.captureSetting(), expected[1]);
    // One frame lasts 33.3 ms, so 34 ms is just enough for a frame at the new setting.
    clock.advance(34);
    ASSERT_TRUE(camera.takeNewestPicture(picture));
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.pixelColor(320, 240), QColor(Qt::blue)) << "cropped about the middle, not squeezed";
    EXPECT_EQ(picture.pixelColor(5, 240), QColor(Qt::red));

    camera.setCaptureSetting({ 320, 240, 30, 30, 30 });
    EXPECT_EQ(camera.captureSetting(), expected[1]) << "a setting it does not offer is refused";
}

// A phone's 48-megapixel photo (8000 × 6000) decodes straight to the camera's largest size: the decoder may not take
// even the memory of a full decode, so a picture that loads was decoded scaled.
TEST(ReadCameraPictureTest, APhonesFortyEightMegapixelPhotoLoadsAtTheCamerasLargestSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("phone.jpg"));
    {
        // The block frees this 144,000,000-byte picture before the reader starts.
        QImage photo(8000, 6000, QImage::Format_RGB888);
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(path, "JPEG", 50));
    }
    // A full decode at four bytes a pixel needs 192,000,000 bytes. Were the limit above that, a
    // successful load would not show that the decode was scaled.
    ASSERT_GT(qint64 { 8000 } * 6000 * 4, qint64 { CameraPictureDecodeMegabytes } * 1024 * 1024);

    const PictureRead read = ReadCameraPicture(path);
    EXPECT_EQ(read.problem, QString());
    // The height decides: 720 / 6000 = 0.12 is smaller than 1280 / 8000 = 0.16, and 8000 × 0.12 =
    // 960.
    EXPECT_EQ(read.picture.size(), QSize(960, 720)) << "4:3 brought down inside 1280 × 720";
}

struct RefusedPicture {
    const char* label;
    // Runs inside the test, because the folder it fills exists only then; it returns the path to
    // read.
    std::function<QString(const QDir&)> make;
    const char* problem;
};

void PrintTo(const RefusedPicture& c, std::ostream* os)
{
    *os << c.label;
}

class RefusedCameraPictureTest : public ::testing::TestWithParam<RefusedPicture> { };

// Each returns at once: what stands at the path is looked at before anything waits on it.
TEST_P(RefusedCameraPictureTest, SaysWhyWithoutWaiting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PictureRead read = ReadCameraPicture(GetParam().make(QDir(folder.path())));
    EXPECT_TRUE(read.picture.isNull());
    EXPECT_EQ(read.problem, QString::fromLatin1(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedCameraPictureTest,
    ::testing::Values(
        RefusedPicture { "Fifo",
            [](const QDir& d) {
                MakeFifo(d.filePath(QStringLiteral("pipe.jpg")));
                return d.filePath(QStringLiteral("pipe.jpg"));
            },
            "it is a named pipe (FIFO), not a file" },
        RefusedPicture { "Folder", [](const QDir& d) { return d.path(); }, "it is a folder, not a file" },
        RefusedPicture { "Device", [](const QDir&) { return QStringLiteral("/dev/zero"); },
            "it is a device, not a file" },
        RefusedPicture { "SparseGiant",
            [](const QDir& d) {
                // 1 << 32 bytes is 4 GiB, far over the limit. The shift is done in qint64 because
                // an int has too few bits for it.
                MakeSparseFile(d.filePath(QStringLiteral("giant.jpg")), "\xff\xd8\xff", qint64 { 1 } << 32);
                return d.filePath(QStringLiteral("giant.jpg"));
            },
            "it is larger than 128 MB" }),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace velmora
