/*
 * Replaces a settings file under failing and full disks and checks that a reader finds either the
 * whole old text or the whole new one. ReplaceFileWhole() answers with an empty string on success
 * and otherwise with the path and the system's reason. Failures come first from a writer that
 * fails at a chosen call, then from a real small file system where one can be mounted. The folder
 * is listed after each replacement to catch leftover temporaries.
 */
#include "platform/FileReplacement.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora {
namespace {

// The texts differ in one value, 3 against 16, and so in length; a file cut short or mixed from
// both equals neither.
const QByteArray OldText = "; the parent's note\n[SavedSettings]\nselected_hairstyle=3\nload_all_saved_settings=1\n";
const QByteArray NewText = "; the parent's note\n[SavedSettings]\nselected_hairstyle=16\nload_all_saved_settings=1\n";

QStringList EntriesOf(const QString& folder)
{
    // Hidden and system entries are included so that a temporary with a leading dot or a broken
    // link is seen too. Sorting by name gives the lists a fixed order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct FailureCase {
    const char* label;
    FailingFileWrites::Call call;
    int error;
    size_t bytesBeforeFailing;
    const char* said;
};

// The test framework finds this by argument type and prints the label instead of the raw bytes of
// the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.label;
}

class FailedReplacementTest : public ::testing::TestWithParam<FailureCase> { };

// Whatever step fails, the old file is what the next start reads, and nothing half-written is left beside it.
TEST_P(FailedReplacementTest, KeepsTheOldFileByteForByteAndLeavesNoTemporary)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Velmora.ini"));
    ASSERT_TRUE(WriteFile(path, OldText));
    // The failing writer is made after the old file is in place and is handed only to the
    // replacement.
    const FailingFileWrites disk(GetParam().call, GetParam().error, GetParam().bytesBeforeFailing);

    const QString why = ReplaceFileWhole(path, NewText, disk);

    EXPECT_EQ(ReadFile(path), OldText);
    EXPECT_EQ(EntriesOf(folder.path()), QStringList { QStringLiteral("Velmora.ini") });
    EXPECT_TRUE(why.startsWith(path + QStringLiteral(": "))) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromLatin1(GetParam().said))) << why.toStdString();
}

// The 20 bytes of the second case are exactly the first line of the new text with its newline.
// Failures of sync and close count as much as those of write, because either can be the first
// report that data did not reach the disk.
INSTANTIATE_TEST_SUITE_P(Steps, FailedReplacementTest,
    ::testing::Values(FailureCase { "FullAtOnce", FailingFileWrites::Call::Write, ENOSPC, 0, "No space left" },
        FailureCase { "FullHalfWay", FailingFileWrites::Call::Write, ENOSPC, 20, "No space left" },
        FailureCase { "SyncFails", FailingFileWrites::Call::Fsync, EIO, 0, "Input/output error" },
        FailureCase { "CloseFails", FailingFileWrites::Call::Close, EDQUOT, 0, "quota" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FileReplacementTest, ThroughASymbolicLinkTheTargetIsReplacedAndTheLinkKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("dotfiles"));
    const QString target = folder.filePath(QStringLiteral("dotfiles/Velmora.ini"));
    const QString link = folder.filePath(QStringLiteral("Velmora.ini"));
    ASSERT_TRUE(WriteFile(target, OldText));
    // The link's target is relative, so it is resolved from the folder that holds the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/Velmora.ini"), link));

    EXPECT_EQ(ReplaceFileWhole(link, NewText), QString());

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(target), NewText);
    EXPECT_EQ(EntriesOf(folder.filePath(QStringLiteral("dotfiles"))), QStringList { QStringLiteral("Velmora.ini") });
}

TEST(FileReplacementTest, OnARealFullDiskTheOldFileStays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString disk = folder.filePath(QStringLiteral("disk"));
    const TinyFileSystem tiny(disk, 64);
    // Mounting needs rights that an ordinary test run may lack, so the test is skipped then and
    // does not fail.
    if (!tiny.mounted()) {
        GTEST_SKIP() << "this process may not mount a file system; the failing writer above stands in";
    }
    const QString path = disk + QStringLiteral("/Velmora.ini");
    ASSERT_TRUE(WriteFile(path, OldText));
    // The old file has to be written before the filler takes up the space that is left.
    ASSERT_TRUE(TinyFileSystem::FillUp(disk + QStringLiteral("/filler")));

    const QString why = ReplaceFileWhole(path, NewText);

    EXPECT_TRUE(why.contains(QStringLiteral("No space left"))) << why.toStdString();
    EXPECT_EQ(ReadFile(path), OldText);
    EXPECT_EQ(EntriesOf(disk), (QStringList { QStringLiteral("Velmora.ini"), QStringLiteral("filler") }));
}

} // namespace
} // namespace velmora
