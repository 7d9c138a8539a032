/*
 * Builds paths of many kinds in a temporary folder and checks which ones open, what refusal and
 * reason the others give, and how much a bounded read returns. The parameterised suite runs one
 * body over a table: a case's function puts something at its path, or nothing, and hands the path
 * back, so the body needs no knowledge of kinds of file. The two standalone tests reuse the same
 * makers for what the table leaves out: a file without read permission, and byte limits.
 */
#include "platform/RegularFile.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

struct PathCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and hold only letters, digits and underscores.
    const char* label;
    // Puts something at the path (or nothing); returns the path to open.
    std::function<QString(const QDir&)> make;
    FileRefusal refusal;
    // Compared word for word, so rewording a refusal breaks its case. Empty for a path that opens.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PathCase.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.label;
}

class OpenRegularFileTest : public ::testing::TestWithParam<PathCase> { };

// Every one of these returns at once: a FIFO or a device is never opened in a way that waits for a writer.
TEST_P(OpenRegularFileTest, OpensOnlyRegularFilesAndSaysWhyNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().make(QDir(folder.path()));
    QFile file;
    const FileOpenResult result = OpenRegularFile(file, path);
    EXPECT_EQ(result.refusal, GetParam().refusal);
    EXPECT_EQ(result.reason, QString::fromLatin1(GetParam().reason));
    // A refusal must also leave the caller's file closed.
    EXPECT_EQ(file.isOpen(), result.ok());
    if (result.ok()) {
        EXPECT_EQ(file.readAll(), QByteArray("text"));
    }
}

// Other checks count on these four bytes: every case that opens must read them back, and the read
// limits 4 and 3 sit at and just below them.
QString regular(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    WriteFile(path, "text");
    return path;
}

QString fifo(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    MakeFifo(path);
    return path;
}

INSTANTIATE_TEST_SUITE_P(Paths, OpenRegularFileTest,
    ::testing::Values(PathCase { "regular", regular, FileRefusal::None, "" },
        PathCase { "linkToRegular",
            [](const QDir& dir) {
                const QString link = dir.filePath(QStringLiteral("link"));
                QFile::link(regular(dir), link);
                return link;
            },
            FileRefusal::None, "" },
        PathCase { "missing", [](const QDir& dir) { return dir.filePath(QStringLiteral("none")); },
            FileRefusal::Missing, "no such file" },
        PathCase { "missingFolderOnTheWay",
            [](const QDir& dir) { return dir.filePath(QStringLiteral("none/a.txt")); }, FileRefusal::Missing,
            "no such file" },
        PathCase { "fileOnTheWay", [](const QDir& dir) { return regular(dir) + QStringLiteral("/a.txt"); },
            FileRefusal::Missing, "no such file" },
        PathCase { "folder", [](const QDir& dir) { return dir.path(); }, FileRefusal::NotRegular,
            "it is a folder, not a file" },
        PathCase { "fifo", fifo, FileRefusal::NotRegular, "it is a named pipe (FIFO), not a file" },
        PathCase { "linkToFifo",
            [](const QDir& dir) {
                const QString link = dir.filePath(QStringLiteral("link"));
                QFile::link(fifo(dir), link);
                return link;
            },
            FileRefusal::NotRegular, "it is a named pipe (FIFO), not a file" },
        PathCase { "device", [](const QDir&) { return QStringLiteral("/dev/zero"); }, FileRefusal::NotRegular,
            "it is a device, not a file" }),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.label); });

TEST(OpenRegularFile, AFileThisUserMayNotReadIsToldApartFromAMissingOne)
{
    QTemporaryDir folder;
    const QString path = regular(QDir(folder.path()));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Both guards are declared after the temporary folder, so they are destroyed before it removes
    // its contents.
    ReadOnlyFolder passable(folder.path());
    UnprivilegedFileAccess unprivileged;
    QFile file;
    const FileOpenResult result = OpenRegularFile(file, path);
    // Permission bits do not bind a superuser, so a successful open here proves nothing about the
    // refusal.
    if (result.ok())
        GTEST_SKIP() << "this process reads files that its permissions forbid";
    EXPECT_EQ(result.refusal, FileRefusal::NoPermission);
    EXPECT_EQ(result.reason, QStringLiteral("permission denied"));
}

TEST(ReadSmallRegularFile, ReadsAtMostWhatWasAskedAndSaysWhetherThatWasAll)
{
    QTemporaryDir folder;
    const QString path = regular(QDir(folder.path()));
    // A limit equal to the size still counts as the whole file.
    const SmallFileRead exact = ReadSmallRegularFile(path, 4);
    EXPECT_TRUE(exact.open.ok());
    EXPECT_TRUE(exact.whole);
    EXPECT_EQ(exact.bytes, QByteArray("text"));

    const SmallFileRead cut = ReadSmallRegularFile(path, 3);
    EXPECT_FALSE(cut.whole);
    EXPECT_EQ(cut.bytes, QByteArray("tex"));

    // 2^32 is 0 when cut to 32 bits, so a size held in an int would look empty here. The shift
    // needs the 64-bit operand.
    ASSERT_TRUE(MakeSparseFile(path, "head", qint64 { 1 } << 32));
    const SmallFileRead huge = ReadSmallRegularFile(path, 1024);
    EXPECT_FALSE(huge.whole);
    EXPECT_EQ(huge.bytes.size(), 1024);

    const SmallFileRead pipe = ReadSmallRegularFile(fifo(QDir(folder.path())), 1024);
    EXPECT_EQ(pipe.open.refusal, FileRefusal::NotRegular);
    EXPECT_TRUE(pipe.bytes.isEmpty());
}

} // namespace
} // namespace velmora
