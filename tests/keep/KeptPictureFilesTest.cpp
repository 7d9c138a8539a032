/*
 * Checks the names kept pictures get, then fills a temporary folder with pictures and other things
 * to see what the gallery lists and what deletion spares. File times are set by hand, so the
 * expected order does not depend on how fast the files are written.
 */
#include "keep/KeptPictureFiles.h"
#include "keep/PictureSaver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KeptPictureFiles, NamesFollowTheDateAndTimeWithACopyNumberInOneSecond)
{
    const QDateTime when(QDate(2026, 12, 15), QTime(18, 4, 31));
    EXPECT_EQ(KeptPictureName(when), QStringLiteral("Velmora 2026-12-15 18-04-31.png"));
    EXPECT_EQ(KeptPictureName(when, 3), QStringLiteral("Velmora 2026-12-15 18-04-31 3.png"));
}

TEST(KeptPictureFiles, TheGalleryListsPicturesNewestFirstAndPassesOverEverythingElse)
{
    const QTemporaryDir dir;
    const QDir folder(dir.path());
    const auto write = [&folder](const QString& name, const QByteArray& bytes, int minutesAgo) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Flushed before the time is set: bytes still buffered would be written on closing and
        // move the file time to now.
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
    };
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray png = EncodeKeptPicture(picture, QStringLiteral("version 1"));
    write(QStringLiteral("old.png"), png, 30);
    write(QStringLiteral("new.png"), png, 1);
    // Twenty bytes hold the PNG signature but no pixels, so a picture need not decode to be
    // listed.
    write(QStringLiteral("damaged.png"), png.left(20), 10);
    write(QStringLiteral("notes.txt"), "text", 0);
    write(QStringLiteral("half-written.png.tmp"), png, 0);
    folder.mkdir(QStringLiteral("folder.png"));
    const QStringList listed = KeptPicturesNewestFirst(folder.path());
    QStringList names;
    for (const QString& path : listed)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList { "new.png", "damaged.png", "old.png" }));
    EXPECT_TRUE(KeptPicturesNewestFirst(folder.filePath(QStringLiteral("missing"))).isEmpty());

    // The result is 0 although three pictures go, so it is not a count of deleted files.
    EXPECT_EQ(DeleteEveryKeptPicture(folder.path()), 0);
    EXPECT_TRUE(KeptPicturesNewestFirst(folder.path()).isEmpty());
    EXPECT_TRUE(folder.exists(QStringLiteral("notes.txt"))) << "only pictures are deleted";
}

} // namespace
} // namespace velmora
