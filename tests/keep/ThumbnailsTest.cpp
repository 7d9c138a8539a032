#include "keep/Thumbnails.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The desktop's thumbnail cache: a thumbnail made once is read back while it belongs to the picture as it is, and
// made again once the picture has changed.
TEST(ThumbnailsTest, ACachedThumbnailIsReusedUntilThePictureChanges)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString picturePath = home.filePath(QStringLiteral("picture.png"));
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(picturePath));
    const QString cacheHome = home.filePath(QStringLiteral("cache"));
    const ThumbnailSize& size = ThumbnailSizeShowing(300);
    const QString folder = ThumbnailFolder(cacheHome, size);
    ASSERT_EQ(folder, QDir(cacheHome).filePath(QStringLiteral("thumbnails/x-large")));

    const QImage made = ThumbnailOf(picturePath, cacheHome, size);
    ASSERT_EQ(made.width(), 512);
    const QStringList cachedNames = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(cachedNames.size(), 1);
    // The cached thumbnail is painted over, keeping its texts: if it is reused, the paint shows.
    const QString cachedPath = QDir(folder).filePath(cachedNames.front());
    QImage painted = QImageReader(cachedPath).read();
    painted.fill(Qt::red);
    ASSERT_TRUE(painted.save(cachedPath));
    EXPECT_EQ(ThumbnailOf(picturePath, cacheHome, size).pixelColor(0, 0), QColor(Qt::red)) << "reused from the cache";

    QFile file(picturePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ThumbnailOf(picturePath, cacheHome, size).pixelColor(0, 0), QColor(Qt::darkGreen)) << "made again";
}

// The gallery asks for thumbnails by the size it shows them: the smallest of the desktop's sizes that is not enlarged,
// the largest beyond it.
TEST(ThumbnailsTest, TheSizeShowingAThumbnailIsTheSmallestNotEnlarged)
{
    const struct {
        int shown;
        const char* folder;
    } cases[] = { { 1, "normal" }, { 128, "normal" }, { 129, "large" }, { 368, "x-large" }, { 512, "x-large" },
        { 600, "xx-large" }, { 4000, "xx-large" } };
    for (const auto& c : cases)
        EXPECT_STREQ(ThumbnailSizeShowing(c.shown).Folder, c.folder) << "shown " << c.shown;
}

} // namespace
} // namespace velmora
