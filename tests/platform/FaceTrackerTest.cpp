#include "platform/FaceTracker.h"

#include "support/FakeFaceDetector.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <string>
#include <thread>

namespace velmora {
namespace {

constexpr QSize FrameSize { 640, 480 };
constexpr int FrameMs = 33;
constexpr int IdleWaitMs = 5000;

// A face whose eyes are at `left` and `right` of the tracker's small copy (400 × 300 for a 640 × 480 frame).
DetectedFace FaceWithEyes(QPointF left, QPointF right)
{
    DetectedFace face;
    face.LeftEyePosition = left;
    face.RightEyePosition = right;
    face.EyesDistance = QLineF(left, right).length();
    const QPointF middle = (left + right) / 2;
    face.Bounds = QRectF(middle - QPointF(50, 40), QSizeF(100, 100));
    return face;
}

// A frame with some texture, so that a followed face is not taken for a blank picture.
QImage Frame(int number)
{
    QImage frame(FrameSize, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb((x * 7 + number) % 256, (y * 5) % 256, (x ^ y) % 256));
    return frame;
}

TrackerFrame At(QImage picture, int ms, QPointF wantedEyes = {})
{
    return { std::move(picture), false, wantedEyes, ms };
}

// The follower searches the small copy fully when it has no face or a second has passed, and otherwise places the
// landmarks on the last face's box; of several faces it follows the one nearest the wanted eyes; a blank picture
// loses the face.
TEST(FaceFollowerTest, SearchesWhenLostOrOnceASecondAndFollowsTheFaceNearestTheWantedEyes)
{
    testing::FakeFaceDetector detector;
    const DetectedFace far = FaceWithEyes({ 40, 60 }, { 80, 60 });
    const DetectedFace near = FaceWithEyes({ 180, 110 }, { 220, 112 });
    detector.faces = { far, near };
    FaceFollower follower(detector);
    const QImage frame = Frame(0);
    // The doll's eyes, in frame pixels, stand near the second face (its middle is (200, 111) in the copy).
    const QPointF wanted = QPointF(200, 111) / 0.625;
    std::optional<DetectedFace> face;
    for (int i = 0; i < 40; ++i)
        face = follower.Track(At(frame, i * FrameMs, wanted));
    ASSERT_TRUE(face);
    EXPECT_NEAR(face->LeftEyePosition.x(), 180 / 0.625, 1e-9) << "the nearer face, in frame pixels";
    EXPECT_NEAR(face->RightEyePosition.y(), 112 / 0.625, 1e-9);
    EXPECT_EQ(follower.searches(), 2) << "at the start and after a second; followed in between";
    EXPECT_EQ(detector.searched.size(), QSize(400, 300)) << "searched on the small copy";

    QImage blank(FrameSize, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    detector.faces.clear();
    EXPECT_FALSE(follower.Track(At(blank, 40 * FrameMs, wanted)));
    EXPECT_FALSE(follower.Track(At(blank, 41 * FrameMs, wanted)));
    EXPECT_EQ(follower.searches(), 4) << "without a face every frame is searched";
}

// A mirrored frame is searched mirrored and reported as shown.
TEST(FaceFollowerTest, AMirroredFrameIsReportedAsShown)
{
    testing::FakeFaceDetector detector;
    detector.faces = { FaceWithEyes({ 100, 100 }, { 140, 100 }) };
    FaceFollower follower(detector);
    QImage frame = Frame(0);
    const std::optional<DetectedFace> face = follower.Track({ frame, true, {}, 0 });
    ASSERT_TRUE(face);
    EXPECT_EQ(detector.searched, frame.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32)
                                     .mirrored(true, false));
}

// With a detector slower than the camera, the frames that come while it works replace each other: all but the newest
// are dropped and let go at once (no frame is held in a queue), and the result is that of the newest frame.
TEST(FaceTrackerTest, ADetectorSlowerThanTheCameraDropsFramesAndHoldsNoQueue)
{
    testing::FakeFaceDetector detector;
    detector.searchTime = std::chrono::milliseconds(40);
    detector.faces = { FaceWithEyes({ 180, 110 }, { 220, 112 }) };
    std::vector<QImage> frames;
    for (int i = 0; i < 12; ++i)
        frames.push_back(Frame(i));
    FaceTracker tracker(detector);
    for (int i = 0; i < int(frames.size()); ++i) {
        tracker.offer(At(frames[std::size_t(i)], i * FrameMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(tracker.waitUntilIdle(IdleWaitMs));
    EXPECT_EQ(tracker.framesOffered(), frames.size());
    EXPECT_GT(tracker.framesDropped(), 0u);
    EXPECT_EQ(tracker.framesTracked() + tracker.framesDropped(), frames.size());
    for (const QImage& frame : frames)
        EXPECT_TRUE(frame.isDetached()) << "the tracker holds on to no frame once idle";
    TrackerResult result;
    ASSERT_TRUE(tracker.takeResult(result));
    EXPECT_EQ(result.arrivalMs, (int(frames.size()) - 1) * FrameMs) << "the newest frame's result waits";
    ASSERT_TRUE(result.face);
    EXPECT_FALSE(tracker.takeResult(result)) << "a result is taken once";
}

// A detector that throws stops the tracking with one line on standard error; later frames are dropped unsearched.
TEST(FaceTrackerTest, ADetectorThatThrowsStopsTheTrackingWithOneLine)
{
    testing::FakeFaceDetector detector;
    detector.fails = true;
    FaceTracker tracker(detector);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) {
        tracker.offer(At(Frame(i), i * FrameMs));
        ASSERT_TRUE(tracker.waitUntilIdle(IdleWaitMs));
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(tracker.failed());
    EXPECT_EQ(detector.callers.size(), 1u);
    EXPECT_EQ(said.find("velmora: "), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    TrackerResult result;
    ASSERT_TRUE(tracker.takeResult(result));
    EXPECT_FALSE(result.face);
}

} // namespace
} // namespace velmora
