/*
 * Runs float, path and bitmap-list animations on a ManualClock, so time passes only when a test
 * calls advance and a value can be checked at an exact millisecond. An animation writes to its
 * target node from start() onwards and calls onFinish at its end, which the tests mostly count in
 * a shared counter. Together the tests fix the life of a run: what start() does at once, when the
 * end comes, what ends it early, and what onFinish may do to its own animation.
 */
#include "platform/Clock.h"
#include "platform/ImageNode.h"
#include "platform/Node.h"
#include "platform/animations/BitmapListAnimation.h"
#include "platform/animations/FloatAnimation.h"
#include "platform/animations/PathAnimation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include <functional>
#include <memory>

namespace velmora {
namespace {

// The clock and the node belong to the fixture and the animations are locals of the test bodies,
// so an animation is gone before what it works on.
class AnimationTest : public testing::Test {
protected:
    // A float animation on the node's Position.X from `from` to `to`.
    std::unique_ptr<FloatAnimation> slideX(double from, double to, double seconds)
    {
        auto animation = std::make_unique<FloatAnimation>(clock, node);
        animation->setPropertyName(QStringLiteral("Position.X"));
        animation->setStartValue(from);
        animation->setStopValue(to);
        animation->setDuration(seconds);
        // Counts instead of setting a flag, so an end reported twice shows up as 2. Tests that
        // need another reaction replace this handler before they start the animation.
        animation->onFinish = [this] { ++finished; };
        return animation;
    }
    // True when no timer is waiting to tick.
    bool clockIdle() const { return clock.nextDueMs() < 0; }

    ManualClock clock;
    Node node { NodeKind::Rectangle, QStringLiteral("node") };
    int finished = 0;
};

TEST_F(AnimationTest, FloatRunsOnClockTimeAndLandsExactlyOnStopValue)
{
    auto animation = slideX(12.3, 45.6, 1.5);
    animation->start();
    // The start value is written by start() itself, before the clock has moved.
    EXPECT_EQ(node.x(), 12.3);
    EXPECT_TRUE(animation->running());

    clock.advance(750);
    EXPECT_DOUBLE_EQ(node.x(), (12.3 + 45.6) / 2);
    // Now at 1499 of 1500 ms: one millisecond short, the run must not have ended.
    clock.advance(749);
    EXPECT_LT(node.x(), 45.6);
    EXPECT_EQ(finished, 0);

    clock.advance(1);
    // An exact comparison on purpose. Adding the rounded difference of 45.6 and 12.3 back to 12.3
    // may miss 45.6 in the last bit, so the end has to write the stop value itself.
    EXPECT_EQ(node.x(), 45.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation->running());
    EXPECT_TRUE(clockIdle());

    clock.advance(5000);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationTest, DelayHoldsThePropertyUntilItEnds)
{
    // 5 lies outside the range 10 to 20, so a start value written during the delay would be
    // noticed.
    node.setX(5);
    auto animation = slideX(10, 20, 1.0);
    animation->setDelay(0.25);
    animation->start();
    clock.advance(240);
    EXPECT_EQ(node.x(), 5);
    EXPECT_TRUE(animation->running());
    // At 250 ms the delay is over and the start value appears. The duration counts from here: 15
    // is due at 750 ms and the end at 1250 ms.
    clock.advance(10);
    EXPECT_EQ(node.x(), 10);
    clock.advance(500);
    EXPECT_DOUBLE_EQ(node.x(), 15);
    clock.advance(500);
    EXPECT_EQ(node.x(), 20);
    EXPECT_EQ(finished, 1);
}

// One reading of a run: configure adjusts the animation, elapsedMs is how far the clock goes after
// start(), and expected is Position.X at that moment.
struct TimingCase {
    // Also becomes the last part of the test's name, so GoogleTest needs it to be unique and made
    // of letters, digits and underscores.
    const char* name;
    std::function<void(FloatAnimation&)> configure;
    int elapsedMs;
    double expected;
    bool finishedByThen;
};

class FloatTimingTest : public AnimationTest, public testing::WithParamInterface<TimingCase> { };

// Duration 1 s from 0 to 100.
TEST_P(FloatTimingTest, ValueAtElapsedTime)
{
    const TimingCase& c = GetParam();
    auto animation = slideX(0, 100, 1.0);
    // Runs after slideX has set its defaults, so a case can override them, as the zero duration
    // does.
    c.configure(*animation);
    animation->start();
    // May be an advance by 0 ms: the case of zero duration must reach 100 and finish without any
    // time passing.
    clock.advance(c.elapsedMs);
    EXPECT_NEAR(node.x(), c.expected, 1e-9);
    EXPECT_EQ(finished, c.finishedByThen ? 1 : 0);
}

// With 1 s for 0 to 100, 250 ms gives 25, or 75 when inverse. Auto-reverse doubles the run: 1500
// ms is halfway back, at 50, and the end at 2000 ms is the start value. A loop at 3250 ms is 250
// ms into its fourth round, at 25, and has not called onFinish.
INSTANTIATE_TEST_SUITE_P(Modes, FloatTimingTest,
    testing::Values(TimingCase { "Linear", [](FloatAnimation&) {}, 250, 25, false },
        TimingCase { "Inverse", [](FloatAnimation& a) { a.setInverse(true); }, 250, 75, false },
        TimingCase { "InverseEndsOnStart", [](FloatAnimation& a) { a.setInverse(true); }, 1000, 0, true },
        TimingCase { "AutoReverseOnWayBack", [](FloatAnimation& a) { a.setAutoReverse(true); }, 1500, 50, false },
        TimingCase { "AutoReverseEndsOnStart", [](FloatAnimation& a) { a.setAutoReverse(true); }, 2000, 0, true },
        TimingCase { "LoopRepeats", [](FloatAnimation& a) { a.setLoop(true); }, 3250, 25, false },
        TimingCase {
            "QuadraticIn", [](FloatAnimation& a) { a.setInterpolation(Interpolation::Quadratic); }, 500, 25, false },
        TimingCase { "QuadraticOut",
            [](FloatAnimation& a) {
                // Quadratic In gives 0.5 squared, so 25, at half time. Out is its mirror image: 1
                // - 0.5 squared, so 75.
                a.setInterpolation(Interpolation::Quadratic);
                a.setAnimationType(AnimationType::Out);
            },
            500, 75, false },
        TimingCase { "QuadraticInOut",
            [](FloatAnimation& a) {
                // InOut squeezes the In curve into the first half: at a quarter of the time it
                // gives 2 x 0.25 squared = 0.125, so 12.5.
                a.setInterpolation(Interpolation::Quadratic);
                a.setAnimationType(AnimationType::InOut);
            },
            250, 12.5, false },
        TimingCase { "ZeroDurationJumpsToEnd", [](FloatAnimation& a) { a.setDuration(0); }, 0, 100, true }),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST_F(AnimationTest, StoppingEarlyJumpsToStopValueAndFinishesOnce)
{
    auto animation = slideX(0, 100, 1.0);
    animation->setEnabled(true);
    clock.advance(300);
    // The value would be 30 at this point. Disabling does not freeze it there: the node jumps to
    // 100 and onFinish is called, just as at a natural end.
    animation->setEnabled(false);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(clockIdle());
    // Stopping an animation that is not running must not report a second end.
    animation->stop();
    EXPECT_EQ(finished, 1);
}

// A hidden target makes start() do nothing, and onFinish is not called either, so a caller must
// not rely on it to continue a sequence. Hiding the target during a run is different, as the next
// test shows.
TEST_F(AnimationTest, HiddenTargetNeitherStartsNorFinishes)
{
    node.setVisible(false);
    auto animation = slideX(0, 100, 0.3);
    animation->start();
    clock.advance(1000);
    EXPECT_EQ(node.x(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(animation->running());
    EXPECT_TRUE(clockIdle());
}

TEST_F(AnimationTest, TargetHiddenWhileRunningEndsTheRun)
{
    auto animation = slideX(0, 100, 1.0);
    animation->start();
    clock.advance(100);
    node.setVisible(false);
    // The clock gets 10 ms after the hiding, so the end may come with the next tick; it need not
    // happen inside setVisible.
    clock.advance(10);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(clockIdle());
}

TEST_F(AnimationTest, OnFinishMayDeleteTheAnimation)
{
    auto animation = slideX(0, 100, 0.3);
    animation->onFinish = [&] {
        ++finished;
        // This destroys the handler while it is running, so the count has to come first and
        // nothing captured may be used afterwards. The animation in turn must not touch its own
        // members once onFinish has been called.
        animation.reset();
    };
    animation->start();
    clock.advance(1000);
    EXPECT_EQ(animation, nullptr);
    EXPECT_EQ(finished, 1);
    // The stop value must have been written before onFinish, as no animation is left to write it
    // later.
    EXPECT_EQ(node.x(), 100);
}

TEST_F(AnimationTest, OnFinishMayRestartTheAnimation)
{
    auto animation = slideX(0, 100, 0.3);
    animation->onFinish = [&] {
        // The count limits this to one restart; without it the animation would run for ever.
        if (++finished == 1)
            animation->start();
    };
    animation->start();
    // One advance passes the first end at 300 ms. The second run is timed from there, not from 450
    // ms, so it is 150 ms in and at 50.
    clock.advance(450);
    EXPECT_DOUBLE_EQ(node.x(), 50);
    clock.advance(150);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(clockIdle());
}

TEST_F(AnimationTest, PropertyNamesReachTheirProperties)
{
    ImageViewerNode viewer(QStringLiteral("viewer"));
    const struct {
        const char* name;
        std::function<double()> read;
    } cases[] = {
        { "Position.Y", [&] { return viewer.y(); } },
        { "Opacity", [&] { return viewer.opacity(); } },
        { "BitmapScale", [&] { return viewer.bitmapScale(); } },
        { "Scale.X", [&] { return viewer.scale().x(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FloatAnimation animation(clock, viewer);
        animation.setPropertyName(QString::fromLatin1(c.name));
        // 0.25 and 0.75 are exact in binary, in single precision too, so the reading can be
        // compared exactly whatever type the property is stored in.
        animation.setStartValue(0.25);
        animation.setStopValue(0.75);
        animation.setDuration(0.2);
        animation.start();
        clock.advance(200);
        EXPECT_EQ(c.read(), 0.75);
    }
    // The name that worked on the viewer gives an empty setter for a plain rectangle: what counts
    // is whether this node has the property, not only whether the name is known.
    EXPECT_FALSE(floatPropertySetter(node, u"BitmapScale"));
    EXPECT_FALSE(floatPropertySetter(node, u"Nonsense"));
}

TEST_F(AnimationTest, PathMovesByOffsetsFromTheStartPositionEvenlyAlongItsLength)
{
    node.setPosition({ 100, 50 });
    PathAnimation animation(clock, node);
    animation.setDuration(0.3);
    animation.path().moveTo({ 10, 10 });
    animation.path().lineTo({ 110, 10 });
    animation.path().lineTo({ 110, 60 });
    animation.onFinish = [this] { ++finished; };
    animation.start();
    // The path's first point is an offset too, added at once: 100 + 10 and 50 + 10.
    EXPECT_EQ(node.position(), QPointF(110, 60));
    clock.advance(150); // half of the 150-long path: 75 along the first line
    // The offset is (85, 10). Sharing the time equally between the two lines would put the node at
    // the corner, (210, 60), instead.
    EXPECT_EQ(node.position(), QPointF(185, 60));
    clock.advance(150);
    EXPECT_EQ(node.position(), QPointF(210, 110));
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationTest, PathEditedDuringARunAppliesFromTheNextStart)
{
    PathAnimation animation(clock, node);
    animation.setDuration(0.3);
    animation.path().lineTo({ 0, 0 });
    animation.path().lineTo({ 30, 0 });
    animation.start();
    // Emptying the path now must not disturb the run, which keeps the points it had at start().
    animation.path().clear();
    clock.advance(300);
    EXPECT_EQ(node.position(), QPointF(30, 0));
}

// The lips strip: 43 frames of 72 × 64 in 9 rows of 5; frame k is filled with a grey level that names it.
class BitmapListAnimationTest : public AnimationTest {
protected:
    static constexpr int Frames = 43;
    static constexpr int Rows = 9;
    static constexpr int Columns = 5;
    static constexpr int FrameWidth = 72;
    static constexpr int FrameHeight = 64;

    // Stays within a byte: frame 42 gets 220. shownFrame inverts this formula, so the two must
    // change together.
    static int levelOf(int frame) { return 10 + frame * 5; }

    static Bitmap strip()
    {
        QImage image(Columns * FrameWidth, Rows * FrameHeight, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the last two of the 45 cells are not painted
        // below.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int k = 0; k < Frames; ++k) {
            const int level = levelOf(k);
            // Frames run along a row first: frame 21 is in column 1 of row 4, at x 72 and y 256.
            painter.fillRect((k % Columns) * FrameWidth, (k / Columns) * FrameHeight, FrameWidth, FrameHeight,
                QColor(level, level, level));
        }
        return Bitmap(image);
    }

    std::unique_ptr<BitmapListAnimation> lips()
    {
        auto animation = std::make_unique<BitmapListAnimation>(clock, node);
        animation->setAnimationBitmap(strip());
        // Only the frame and row counts are given. The animation has to work out the five columns
        // itself, with the last row not full.
        animation->setAnimationCount(Frames);
        animation->setAnimationRowCount(Rows);
        animation->setPropertyName(QStringLiteral("Fill.Bitmap.Bitmap"));
        animation->setDuration(1.0);
        animation->onFinish = [this] { ++finished; };
        return animation;
    }

    // The frame the node's fill shows, read back from its grey level.
    int shownFrame() const
    {
        const QImage& shown = node.fill().bitmap.image();
        EXPECT_EQ(shown.size(), QSize(FrameWidth, FrameHeight));
        // The far corner must have the same grey as the first, or the frame was cut across the
        // border of two cells.
        for (const QPoint corner : { QPoint(0, 0), QPoint(FrameWidth - 1, FrameHeight - 1) })
            EXPECT_EQ(shown.pixel(corner), shown.pixel(0, 0));
        return (qRed(shown.pixel(0, 0)) - 10) / 5;
    }
};

TEST_F(BitmapListAnimationTest, PlaysTheStripOnceAndEndsOnTheLastFrame)
{
    auto animation = lips();
    animation->start();
    EXPECT_EQ(node.fill().kind, FillKind::Bitmap);
    EXPECT_EQ(shownFrame(), 0);
    clock.advance(500);
    // Half of 43 is 21.5, and the part frame is dropped.
    EXPECT_EQ(shownFrame(), 21);
    clock.advance(500);
    EXPECT_EQ(shownFrame(), 42);
    EXPECT_EQ(finished, 1);

    animation->start(); // once per start
    EXPECT_EQ(shownFrame(), 0);
}

TEST_F(BitmapListAnimationTest, FrameAtEachPartOfTheRun)
{
    auto animation = lips();
    const struct {
        double fraction;
        // The fraction times 43, rounded down. At 1.0 that would be 43, one past the last frame,
        // so it is held at 42.
        int frame;
    } cases[] = { { 0.0, 0 }, { 1.0 / Frames, 1 }, { 0.5, 21 }, { 0.999, 42 }, { 1.0, 42 } };
    for (const auto& c : cases)
        EXPECT_EQ(animation->frameAt(c.fraction), c.frame) << c.fraction;
}

// A strip waiting to be decoded stays so until the first run needs its frames, and the frames read the strip's own
// pixels: a strip costs one copy of itself, not two.
TEST_F(BitmapListAnimationTest, FramesAreCutAtTheFirstRunWithoutCopyingTheStrip)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(strip().image().save(&buffer, "PNG"));
    Bitmap waiting;
    ASSERT_TRUE(waiting.loadDeferred(DeferredPicture::fromBytes(encoded)));
    auto animation = lips();
    animation->setAnimationBitmap(waiting);
    EXPECT_TRUE(animation->animationBitmap().decodeDeferred());

    animation->start();
    clock.advance(500);
    EXPECT_EQ(shownFrame(), 21);
    const QImage& whole = animation->animationBitmap().image();
    const QImage& frame = animation->frames()[21].image();
    // Frame 21 begins 4 x 64 = 256 lines down and 72 pixels of 4 bytes, 288 bytes, to the right.
    // An equal address shows that the frame has no pixels of its own.
    const uchar* cell = whole.constBits() + (21 / Columns) * FrameHeight * whole.bytesPerLine()
        + (21 % Columns) * FrameWidth * 4;
    EXPECT_EQ(frame.constBits(), cell);
    // A frame inside the strip must step by the strip's line length, not by that of its own 72
    // pixels.
    EXPECT_EQ(frame.bytesPerLine(), whole.bytesPerLine());
}

TEST_F(BitmapListAnimationTest, StripsThatCannotBeCutPlayNothing)
{
    const struct {
        const char* name;
        Bitmap strip;
        int count;
    } cases[] = {
        { "no picture", Bitmap(), Frames },
        { "no frames", strip(), 0 },
        { "frames thinner than a pixel", Bitmap(4, 4), 1000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto animation = lips();
        animation->setAnimationBitmap(c.strip);
        animation->setAnimationCount(c.count);
        // Set before the start, so a fill that is still solid afterwards shows that the run wrote
        // nothing to the node.
        node.setFillKind(FillKind::Solid);
        animation->start();
        clock.advance(1000);
        EXPECT_TRUE(animation->frames().empty());
        EXPECT_EQ(node.fill().kind, FillKind::Solid);
    }
}

} // namespace
} // namespace velmora
