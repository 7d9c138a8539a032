#include "support/HostileFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

const QString PhotosFolder = QStringLiteral(VELMORA_TEST_DATA_DIR "/photos");

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
};

// Runs velmora-faces in the photos folder, so that pictures may be named as a person types them there.
ToolRun RunFacesTool(const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(PhotosFolder);
    tool.start(QStringLiteral(VELMORA_BUILD_DIR "/velmora-faces"), arguments);
    const bool finished = tool.waitForFinished(120000);
    EXPECT_TRUE(finished) << tool.errorString().toStdString();
    ToolRun run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

std::vector<double> NumbersOf(const QString& field)
{
    std::vector<double> numbers;
    for (const QString& word : field.split(u' '))
        numbers.push_back(word.toDouble());
    return numbers;
}

TEST(FacesToolTest, EachPictureGetsOneLineWithTheFirstFaceOrNone)
{
    const QString absoluteCat = QDir(PhotosFolder).filePath(QStringLiteral("chelsea.png"));
    const ToolRun run = RunFacesTool({ QStringLiteral("astronaut.png"), absoluteCat });
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 2) << run.lines.join(u'\n').toStdString();

    const QStringList face = run.lines[0].split(u'\t');
    ASSERT_EQ(face.size(), 5) << run.lines[0].toStdString();
    EXPECT_EQ(face[0], QStringLiteral("astronaut.png")) << "the path as it was given";
    const std::vector<double> bounds = NumbersOf(face[1]);
    ASSERT_EQ(bounds.size(), 4u);
    EXPECT_TRUE(bounds[0] < 204 && 247 < bounds[2] && bounds[1] < 101 && 103 < bounds[3]) << "around both eyes";
    const std::vector<double> left = NumbersOf(face[2]);
    const std::vector<double> right = NumbersOf(face[3]);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_NEAR(left[0], 204, 3);
    EXPECT_NEAR(left[1], 101, 3);
    EXPECT_NEAR(right[0], 247, 3);
    EXPECT_NEAR(right[1], 103, 3);
    EXPECT_NEAR(face[4].toDouble(), std::hypot(right[0] - left[0], right[1] - left[1]), 0.2);

    EXPECT_EQ(run.lines[1], absoluteCat + QStringLiteral("\tnone"));
}

TEST(FacesToolTest, AnUnreadablePictureIsNamedWithItsReasonAndTheOthersStillAnswered)
{
    const ToolRun run = RunFacesTool(
        { QStringLiteral("no such photo.png"), QStringLiteral("SOURCES.md"), QStringLiteral("chelsea.png") });
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join(u'\n').toStdString();
    for (int i : { 0, 1 }) {
        const QStringList fields = run.lines[i].split(u'\t');
        ASSERT_EQ(fields.size(), 3) << run.lines[i].toStdString();
        EXPECT_EQ(fields[1], QStringLiteral("error"));
        EXPECT_FALSE(fields[2].trimmed().isEmpty()) << "a reason";
    }
    EXPECT_TRUE(run.lines[0].startsWith(QStringLiteral("no such photo.png\t")));
    EXPECT_TRUE(run.lines[1].startsWith(QStringLiteral("SOURCES.md\t"))) << "a file that is no picture";
    EXPECT_EQ(run.lines[2], QStringLiteral("chelsea.png\tnone"));
}

// A name cannot forge a line or a field, and nothing named as a picture makes the tool wait.
TEST(FacesToolTest, ControlCharactersAreEscapedAndFifosAndFoldersRefusedAtOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString forged = folder.filePath(QStringLiteral("cat\t1 2 3 4\t5 6\t7 8\t9\nface\\x.png"));
    ASSERT_TRUE(QFile::copy(QDir(PhotosFolder).filePath(QStringLiteral("chelsea.png")), forged));
    const QString fifo = folder.filePath(QStringLiteral("pipe.png"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString subfolder = folder.filePath(QStringLiteral("photos"));
    ASSERT_TRUE(QDir().mkdir(subfolder));

    const ToolRun run = RunFacesTool({ forged, fifo, subfolder });
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join(u'\n').toStdString();
    EXPECT_EQ(run.lines[0], folder.path() + QStringLiteral("/cat\\t1 2 3 4\\t5 6\\t7 8\\t9\\nface\\\\x.png\tnone"));
    EXPECT_EQ(run.lines[1], fifo + QStringLiteral("\terror\tit is a named pipe (FIFO), not a file"));
    EXPECT_EQ(run.lines[2], subfolder + QStringLiteral("\terror\tit is a folder, not a file"));
}

} // namespace
} // namespace velmora
