/*
 * Runs the built velmora-faces program as a separate process and checks its exit code and its
 * tab-separated output, one line for each picture. Without options a line holds the path and then
 * either the face's numbers, "none", or "error" with a reason; with --track it holds the smoothed
 * eyes of one film frame. RunFacesTool starts the program and splits its output into lines, and
 * NumbersOf turns a field into values for comparison.
 */
#include "support/HostileFiles.h"

#include <QDir>
#include <QImage>
#include <QPainter>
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
    // Waits up to two minutes. The check below does not stop the run, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    const bool finished = tool.waitForFinished(120000);
    EXPECT_TRUE(finished) << tool.errorString().toStdString();
    ToolRun run;
    // A crash is reported as -1, which cannot be mistaken for the 0 and 1 the tests expect.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    // Skipping empty parts drops the piece after the last newline, so the number of lines equals
    // the number of answers; blank lines vanish too.
    run.lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// A word that is no number becomes 0, and an empty field yields a single 0. Callers therefore
// check the count before they index, and the values afterwards.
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
    // The fields are the path, the bounds, the left eye, the right eye and the distance between
    // the eyes.
    ASSERT_EQ(face.size(), 5) << run.lines[0].toStdString();
    EXPECT_EQ(face[0], QStringLiteral("astronaut.png")) << "the path as it was given";
    const std::vector<double> bounds = NumbersOf(face[1]);
    ASSERT_EQ(bounds.size(), 4u);
    // The bounds are read as left, top, right and bottom, not as a width and height: 204 and 247
    // must lie between the first and third, 101 and 103 between the second and fourth.
    EXPECT_TRUE(bounds[0] < 204 && 247 < bounds[2] && bounds[1] < 101 && 103 < bounds[3]) << "around both eyes";
    const std::vector<double> left = NumbersOf(face[2]);
    const std::vector<double> right = NumbersOf(face[3]);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_NEAR(left[0], 204, 3);
    EXPECT_NEAR(left[1], 101, 3);
    EXPECT_NEAR(right[0], 247, 3);
    EXPECT_NEAR(right[1], 103, 3);
    // Worked out from the printed eye positions, so the margin leaves room for rounding in the
    // text.
    EXPECT_NEAR(face[4].toDouble(), std::hypot(right[0] - left[0], right[1] - left[1]), 0.2);

    EXPECT_EQ(run.lines[1], absoluteCat + QStringLiteral("\tnone"));
}

TEST(FacesToolTest, AnUnreadablePictureIsNamedWithItsReasonAndTheOthersStillAnswered)
{
    const ToolRun run = RunFacesTool(
        { QStringLiteral("no such photo.png"), QStringLiteral("SOURCES.md"), QStringLiteral("chelsea.png") });
    // One picture that fails is enough for exit code 1, even though the last one is answered
    // normally.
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
    // Holds real tabs, a newline and a backslash. Printed raw, it would look like a complete line
    // of five fields for a picture called "cat", followed by a second line.
    const QString forged = folder.filePath(QStringLiteral("cat\t1 2 3 4\t5 6\t7 8\t9\nface\\x.png"));
    ASSERT_TRUE(QFile::copy(QDir(PhotosFolder).filePath(QStringLiteral("chelsea.png")), forged));
    const QString fifo = folder.filePath(QStringLiteral("pipe.png"));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang until the
    // wait in RunFacesTool runs out.
    ASSERT_TRUE(MakeFifo(fifo));
    const QString subfolder = folder.filePath(QStringLiteral("photos"));
    ASSERT_TRUE(QDir().mkdir(subfolder));

    const ToolRun run = RunFacesTool({ forged, fifo, subfolder });
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join(u'\n').toStdString();
    // Each control character comes out as a backslash and a letter, and the backslash itself is
    // doubled so that the escapes stay unambiguous. Only the tab before "none" is a real one.
    EXPECT_EQ(run.lines[0], folder.path() + QStringLiteral("/cat\\t1 2 3 4\\t5 6\\t7 8\\t9\\nface\\\\x.png\tnone"));
    EXPECT_EQ(run.lines[1], fifo + QStringLiteral("\terror\tit is a named pipe (FIFO), not a file"));
    EXPECT_EQ(run.lines[2], subfolder + QStringLiteral("\terror\tit is a folder, not a file"));
}

// A film of the astronaut sliding to the right, then an empty frame: the eyes are followed frame by frame, smoothed,
// and an empty frame has none.
TEST(FacesToolTest, TrackGivesEachFrameTheFollowedSmoothedEyes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage photo(QDir(PhotosFolder).filePath(QStringLiteral("astronaut.png")));
    QStringList frames;
    constexpr int Steps = 8;
    constexpr int StepPixels = 2;
    for (int i = 0; i <= Steps; ++i) {
        QImage frame(photo.size(), QImage::Format_RGB32);
        frame.fill(Qt::darkGray);
        // Frames 0 to 7 show the photo moved by 0 to 14 pixels, and frame 8 stays plain grey. The
        // temporary painter is gone at the end of the statement, so painting is finished before
        // the frame is saved.
        if (i < Steps)
            QPainter(&frame).drawImage(i * StepPixels, 0, photo);
        frames << folder.filePath(QStringLiteral("frame%1.png").arg(i));
        ASSERT_TRUE(frame.save(frames.back()));
    }
    const ToolRun run = RunFacesTool(QStringList { QStringLiteral("--track") } + frames);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), Steps + 1) << run.lines.join(u'\n').toStdString();
    double lastLeft = 0;
    for (int i = 0; i < Steps; ++i) {
        const QStringList fields = run.lines[i].split(u'\t');
        // When tracking, a line has just the path and the two eyes, without bounds or distance.
        ASSERT_EQ(fields.size(), 3) << run.lines[i].toStdString();
        EXPECT_EQ(fields[0], frames[i]);
        const std::vector<double> left = NumbersOf(fields[1]);
        const std::vector<double> right = NumbersOf(fields[2]);
        ASSERT_EQ(left.size(), 2u);
        ASSERT_EQ(right.size(), 2u);
        // The expected place moves with the photo, from 204 to 218 in the last frame with a face;
        // the 4 pixels must cover both the detector's error and any lag from smoothing.
        EXPECT_NEAR(left[0], 204 + i * StepPixels, 4) << "frame " << i;
        EXPECT_NEAR(right[1], 103, 4) << "frame " << i;
        // Starting from 0, the first frame always passes; after that a step back of up to half a
        // pixel is tolerated.
        EXPECT_GE(left[0], lastLeft - 0.5) << "smoothed, it does not jump back: frame " << i;
        lastLeft = left[0];
    }
    EXPECT_EQ(run.lines[Steps], frames[Steps] + QStringLiteral("\tnone"));
}

} // namespace
} // namespace velmora
