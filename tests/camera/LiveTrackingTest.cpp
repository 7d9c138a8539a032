#include "support/CameraFixture.h"

#include "camera/EyeAlignment.h"
#include "platform/FaceTracker.h"
#include "shell/DlibFaceDetector.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

constexpr QSize CameraSize { 640, 480 };
constexpr int FrameMs = 33;
// The first frame waits for the models to load, which a sanitized build on a busy machine takes its time over.
constexpr int IdleWaitMs = 60000;
// On screen, a face's eyes count as on the doll's eyes within this many pixels.
constexpr double EyeToleranceOnScreen = 6;
const QColor Wall(90, 90, 90);

// Where a person sees the middles of Eileen Collins's eyes in astronaut.png.
const QPointF AstronautLeftEye(204, 101);
const QPointF AstronautRightEye(247, 103);
// Twice its size her face is as large in the camera's picture as a child's a little way from a webcam.
constexpr double AstronautScale = 2;

// Where the face stands in the camera's picture: the middle between the eyes, the turn (degrees, clockwise) and the
// scale beside the face's usual size.
struct Pose {
    QPointF eyes;
    double degrees = 0;
    double scale = 1;
};

Pose Between(const Pose& from, const Pose& to, double share)
{
    return { from.eyes + share * (to.eyes - from.eyes), from.degrees + share * (to.degrees - from.degrees),
        from.scale + share * (to.scale - from.scale) };
}

// The move that puts the photograph's face in `pose`.
QTransform Placing(const Pose& pose)
{
    const QPointF middle = (AstronautLeftEye + AstronautRightEye) / 2;
    return QTransform::fromTranslate(-middle.x(), -middle.y())
        * QTransform::fromScale(AstronautScale * pose.scale, AstronautScale * pose.scale)
        * QTransform().rotate(pose.degrees) * QTransform::fromTranslate(pose.eyes.x(), pose.eyes.y());
}

// Live tracking with the game's own detector on a camera that films a real photograph moved about in the picture.
class LiveTrackingTest : public testing::CameraFixture {
protected:
    FaceTracker* faceTracker() override { return &m_tracker; }

    static DlibFaceDetector& Detector()
    {
        static DlibFaceDetector detector(DefaultLandmarkModelPath());
        return detector;
    }

    void SetUp() override
    {
        CameraFixture::SetUp();
        m_photo = QImage(QStringLiteral(VELMORA_TEST_DATA_DIR "/photos/astronaut.png"));
        ASSERT_FALSE(m_photo.isNull());
        tapCameraIcon();
    }

    QImage FaceAt(const Pose& pose) const
    {
        QImage frame(CameraSize, QImage::Format_RGB32);
        frame.fill(Wall);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(Placing(pose));
        painter.drawImage(0, 0, m_photo);
        return frame;
    }

    static QImage Blank()
    {
        QImage frame(CameraSize, QImage::Format_RGB32);
        frame.fill(Wall);
        return frame;
    }

    // One camera frame arrives; the tracker is let finish it before the next, as a fast one would.
    void film(const QImage& frame)
    {
        m_camera.deliver(frame);
        ASSERT_TRUE(m_tracker.waitUntilIdle(IdleWaitMs));
        advance(FrameMs);
    }

    void filmFor(int ms, const QImage& frame)
    {
        for (int t = 0; t < ms; t += FrameMs)
            film(frame);
    }

    // The face glides to `to` over `ms`, a frame every 33 ms.
    void glide(const Pose& from, const Pose& to, int ms)
    {
        for (int t = 0; t < ms; t += FrameMs)
            film(FaceAt(Between(from, to, double(t) / ms)));
        film(FaceAt(to));
    }

    // Where the face of `pose` shows its eyes on screen: the camera's picture mirrored (the front camera), placed in
    // the background and turned as it was last shown, in view pixels; the one on the left first.
    std::pair<QPointF, QPointF> shownEyes(const Pose& pose)
    {
        const QRectF dest = state().CameraDestRect;
        const auto inBackground = [&](QPointF eye) {
            const QPointF inFrame = Placing(pose).map(eye);
            return QPointF(dest.left() + (CameraSize.width() - 1 - inFrame.x()) * dest.width() / CameraSize.width(),
                dest.top() + inFrame.y() * dest.height() / CameraSize.height());
        };
        const QPointF middle = (state().LiveShownLeftEye + state().LiveShownRightEye) / 2;
        const QTransform shown = AlignmentTransform(
            AlignEyes(state().LiveShownLeftEye, state().LiveShownRightEye, QRectF(middle, middle), state().EyesPhotoRect));
        QPointF a = shown.map(inBackground(AstronautLeftEye)) * onScreen();
        QPointF b = shown.map(inBackground(AstronautRightEye)) * onScreen();
        if (b.x() < a.x())
            std::swap(a, b);
        return { a, b };
    }

    // View pixels per background pixel.
    double onScreen() { return ui().BackgroundImage3D->pictureRect().width() / background().width(); }

    void expectEyesOnTheDollsEyes(const Pose& pose, const std::string& what)
    {
        ASSERT_TRUE(state().LiveAligned) << what;
        const auto [left, right] = shownEyes(pose);
        const auto [dollLeft, dollRight] = DollEyePoints(state().EyesPhotoRect);
        EXPECT_LE(QLineF(left, dollLeft * onScreen()).length(), EyeToleranceOnScreen) << what << ", left eye";
        EXPECT_LE(QLineF(right, dollRight * onScreen()).length(), EyeToleranceOnScreen) << what << ", right eye";
    }

    QImage m_photo;
    FaceTracker m_tracker { Detector() };
};

// The face slides, turns by 20° either way and grows and shrinks by a fifth; once it has stood still for a second,
// its eyes are on the doll's eyes.
TEST_F(LiveTrackingTest, AMovingFaceEndsUpWithItsEyesOnTheDollsEyes)
{
    const Pose poses[] = {
        { { 320, 200 }, 0, 1 },
        { { 380, 180 }, 20, 1.2 },
        { { 260, 230 }, -20, 0.8 },
        { { 320, 200 }, 0, 1 },
    };
    filmFor(1000, FaceAt(poses[0]));
    expectEyesOnTheDollsEyes(poses[0], "at the start");
    for (std::size_t i = 1; i < std::size(poses); ++i) {
        glide(poses[i - 1], poses[i], 500);
        filmFor(1000, FaceAt(poses[i]));
        expectEyesOnTheDollsEyes(poses[i], "pose " + std::to_string(i));
    }
    EXPECT_GT(m_tracker.framesTracked(), 0u);
}

// A face that leaves keeps the picture still for half a second, which then eases back to the plain picture over
// another half; a face that comes back eases in.
TEST_F(LiveTrackingTest, ALostFaceHoldsThenEasesBackAndAReturningFaceEasesIn)
{
    const Pose pose { { 320, 200 }, 0, 1 };
    filmFor(1000, FaceAt(pose));
    ASSERT_TRUE(state().LiveAligned);
    filmFor(400, Blank());
    EXPECT_EQ(state().LiveFace.Weight, 1) << "held";
    filmFor(330, Blank());
    EXPECT_GT(state().LiveFace.Weight, 0) << "easing back";
    EXPECT_LT(state().LiveFace.Weight, 1);
    filmFor(400, Blank());
    EXPECT_FALSE(state().LiveAligned) << "the plain picture again";

    film(FaceAt(pose));
    film(FaceAt(pose));
    EXPECT_GT(state().LiveFace.Weight, 0) << "easing in";
    EXPECT_LT(state().LiveFace.Weight, 0.5);
    filmFor(600, FaceAt(pose));
    EXPECT_EQ(state().LiveFace.Weight, 1);
    expectEyesOnTheDollsEyes(pose, "back");
}

// Switched off in the grown-up corner, tracking leaves the plain live picture; frames of a new size start it afresh
// with one line on standard error.
TEST_F(LiveTrackingTest, SwitchedOffOrOnFramesOfANewSizeThePictureIsPlain)
{
    const Pose pose { { 320, 200 }, 0, 1 };
    state().FaceTracking = false;
    filmFor(600, FaceAt(pose));
    EXPECT_FALSE(state().LiveAligned);
    EXPECT_EQ(m_tracker.framesOffered(), 0u);

    state().FaceTracking = true;
    filmFor(1000, FaceAt(pose));
    ASSERT_TRUE(state().LiveAligned);
    ::testing::internal::CaptureStderr();
    film(FaceAt(pose).scaled(320, 240));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(state().LiveAligned);
    EXPECT_EQ(said.find("velmora: "), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
} // namespace velmora
