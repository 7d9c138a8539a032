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
    const QString folder = LargeThumbnailFolder(home.filePath(QStringLiteral("cache")));

    const QImage made = ThumbnailOf(picturePath, folder);
    ASSERT_EQ(made.width(), ThumbnailSide);
    const QStringList cachedNames = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(cachedNames.size(), 1);
    // The cached thumbnail is painted over, keeping its texts: if it is reused, the paint shows.
    const QString cachedPath = QDir(folder).filePath(cachedNames.front());
    QImage painted = QImageReader(cachedPath).read();
    painted.fill(Qt::red);
    ASSERT_TRUE(painted.save(cachedPath));
    EXPECT_EQ(ThumbnailOf(picturePath, folder).pixelColor(0, 0), QColor(Qt::red)) << "reused from the cache";

    QFile file(picturePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ThumbnailOf(picturePath, folder).pixelColor(0, 0), QColor(Qt::darkGreen)) << "made again";
}

} // namespace
} // namespace velmora
