#include "support/CameraFixture.h"

#include "game/AssetNames.h"
#include "platform/ScenePainter.h"
#include "platform/FaceTracker.h"
#include "support/FakeFaceDetector.h"

#include <QPainter>

#include <algorithm>
#include <string>
#include <thread>

namespace velmora {
namespace {

const QColor Room(128, 128, 128);
const QColor EyeDot(0, 255, 0);
constexpr QSize CameraSize { 640, 480 };
constexpr double EyeDotRadius = 12;
constexpr int FrameMs = 33;
constexpr int IdleWaitMs = 5000;
// The tracker searches a copy of the camera's picture 400 pixels wide.
constexpr double TrackedCopyScale = 400.0 / 640;

bool IsEyeDot(QColor colour)
{
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}

// Play in camera mode with the live picture running and the tool panel open, so the photo icon is out; the tracker's
// detector reports what each test tells it.
class PhotoTest : public testing::CameraFixture {
protected:
    FaceTracker* faceTracker() override { return &m_tracker; }

    void SetUp() override
    {
        CameraFixture::SetUp();
        tapCameraIcon();
        tapAndSettle(*ui().ToolsIconRectangle);
        ASSERT_TRUE(ui().TakePhotoIconRectangle->visible());
    }

    void tapPhotoIcon() { tapAndSettle(*ui().TakePhotoIconRectangle); }

    // A grey picture with a green dot at each of `eyes` (camera pixels).
    static QImage FaceOfDots(std::initializer_list<QPointF> eyes)
    {
        QImage picture(CameraSize, QImage::Format_RGB32);
        picture.fill(Room);
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(EyeDot);
        for (const QPointF eye : eyes)
            painter.drawEllipse(eye, EyeDotRadius, EyeDotRadius);
        return picture;
    }

    // A pixel of the front camera's picture, mirrored as the picture is shown.
    static QPointF Mirrored(QPointF cameraPoint) { return { CameraSize.width() - 1 - cameraPoint.x(), cameraPoint.y() }; }

    // Where a point of the front camera's picture stands in the background: mirrored, then scaled into
    // CameraDestRect.
    QPointF InBackground(QPointF cameraPoint)
    {
        const QRectF dest = state().CameraDestRect;
        const QPointF shown = Mirrored(cameraPoint);
        return { dest.left() + shown.x() * dest.width() / CameraSize.width(),
            shown.y() * dest.height() / CameraSize.height() };
    }

    // One camera picture, which the tracker finishes before the next comes.
    void film(const QImage& picture)
    {
        m_camera.deliver(picture);
        ASSERT_TRUE(m_tracker.waitUntilIdle(IdleWaitMs));
        advance(FrameMs);
    }

    // For a second the camera films eyes at `left` and `right` (camera pixels, the right one lower: a tilted head),
    // and the detector reports that face, centred between the eyes, with `others`. It answers in pixels of what it
    // searches: the tracker's small copy of the mirrored picture.
    void filmTiltedFace(std::vector<DetectedFace> others = {})
    {
        const QPointF left(270, 200);
        const QPointF right(370, 230);
        // Mirrored, the camera's left eye is the one on the right.
        DetectedFace face;
        face.LeftEyePosition = Mirrored(right) * TrackedCopyScale;
        face.RightEyePosition = Mirrored(left) * TrackedCopyScale;
        const QPointF middle = (face.LeftEyePosition + face.RightEyePosition) / 2;
        face.Bounds = QRectF(middle - QPointF(60, 60), QSizeF(120, 120));
        face.EyesDistance = QLineF(face.LeftEyePosition, face.RightEyePosition).length();
        m_detector.faces = others;
        m_detector.faces.insert(m_detector.faces.begin(), face);
        for (int ms = 0; ms < 1000; ms += FrameMs)
            film(FaceOfDots({ left, right }));
    }

    // The photo's eyes sit level on the doll's eyes, 0.7 of her eye picture apart, with the photo between them.
    void expectEyesOnTheDollsEyes(const char* what)
    {
        const QRectF eyes = state().EyesPhotoRect;
        const QPointF halfApart(0.35 * eyes.width(), 0);
        EXPECT_TRUE(IsEyeDot(backgroundAt(eyes.center() - halfApart))) << what;
        EXPECT_TRUE(IsEyeDot(backgroundAt(eyes.center() + halfApart))) << what;
        EXPECT_EQ(backgroundAt(eyes.center()), Room) << what;
    }

    // What the player sees: the photo's eyes show where the doll's eyes stand on the screen of size `view`.
    void expectEyesOnTheDollsEyesOnScreen(QSize view, const std::string& what)
    {
        QImage screen(view, QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        ScenePainter().paint(painter, form().scene());
        painter.end();
        const Node& eyes = *ui().EyesRectangle;
        const QPointF left = eyes.localToAbsolute(QPointF(0, eyes.height() / 2));
        const QPointF right = eyes.localToAbsolute(QPointF(eyes.width(), eyes.height() / 2));
        const QPointF halfApart = 0.35 * (right - left);
        const QPointF centre = (left + right) / 2;
        EXPECT_TRUE(IsEyeDot(screen.pixelColor((centre - halfApart).toPoint()))) << what;
        EXPECT_TRUE(IsEyeDot(screen.pixelColor((centre + halfApart).toPoint()))) << what;
        EXPECT_EQ(screen.pixelColor(centre.toPoint()), Room) << what;
    }

    // The window takes `size`, as the player or full screen makes it, and the form is told.
    void resizeWindow(QSize size)
    {
        window().size = size;
        form().viewResized(size.width(), size.height());
    }

    QImage packPicture(QLatin1StringView name) { return PackPicture(QString(name)); }
    QImage iconPicture(const Node* icon) { return icon->fill().bitmap.image(); }

    testing::FakeFaceDetector m_detector;
    FaceTracker m_tracker { m_detector };
};

TEST_F(PhotoTest, ThePhotoIconFreezesTheLivePictureAndASecondTapLetsItRunAgain)
{
    film(testing::RedLeftBlueRight(CameraSize));
    const QImage live = background();

    tapPhotoIcon();
    EXPECT_FALSE(m_camera.active());
    EXPECT_TRUE(state().PhotoTaken);
    EXPECT_FALSE(state().FaceFound);
    EXPECT_EQ(background(), live) << "without a face the photo is the last picture as it came";
    EXPECT_EQ(m_detector.searched.size(), QSize(400, 300)) << "the tracker searched its small copy";
    EXPECT_EQ(iconPicture(ui().TakePhotoIconRectangle), packPicture(assets::CameraIconOn));
    EXPECT_EQ(iconPicture(ui().CameraIconRectangle), packPicture(assets::CameraIconOff));

    tapPhotoIcon();
    EXPECT_TRUE(m_camera.active());
    EXPECT_EQ(iconPicture(ui().TakePhotoIconRectangle), packPicture(assets::CameraPhotoIcon));
    m_camera.deliver(FaceOfDots({}));
    EXPECT_EQ(backgroundAt(leftOfPicture()), Room) << "the live picture runs again";
    EXPECT_EQ(backgroundAt({ 100, 540 }), QColor(Qt::black));
}

// The photo takes the live picture as it was shown, lined up by the tracker; no face is searched for on the game's
// own thread.
TEST_F(PhotoTest, TheFollowedFacesEyesAreBroughtLevelOntoTheDollsEyesWithoutASearchOnTheGamesThread)
{
    // A face low in the corner of the picture, far from the doll's eyes.
    DetectedFace elsewhere;
    elsewhere.Bounds = QRectF(10, 200, 80, 80);
    elsewhere.LeftEyePosition = QPointF(30, 230);
    elsewhere.RightEyePosition = QPointF(70, 232);
    elsewhere.EyesDistance = 40;
    struct {
        const char* what;
        std::vector<DetectedFace> others;
    } const cases[] = {
        { "one face", {} },
        { "the nearer of two faces", { elsewhere } },
    };
    for (const auto& c : cases) {
        filmTiltedFace(c.others);
        ASSERT_TRUE(state().LiveAligned) << c.what;
        const std::size_t searches = m_detector.callers.size();
        tapPhotoIcon();
        EXPECT_EQ(m_detector.callers.size(), searches) << c.what << ": the photo searched nothing";
        EXPECT_EQ(std::count(m_detector.callers.begin(), m_detector.callers.end(), std::this_thread::get_id()), 0)
            << c.what << ": the detector never ran on the game's thread";
        ASSERT_TRUE(state().FaceFound) << c.what;
        EXPECT_LT(QLineF(state().KeptFace.LeftEyePosition, InBackground({ 370, 230 })).length(), 0.5)
            << c.what << ", in background pixels";
        EXPECT_LT(QLineF(state().KeptFace.RightEyePosition, InBackground({ 270, 200 })).length(), 0.5) << c.what;
        expectEyesOnTheDollsEyes(c.what);
        tapPhotoIcon();
    }
}

TEST_F(PhotoTest, ADetectorThatFailsLeavesThePhotoAndTheGameRunning)
{
    m_detector.fails = true;
    ::testing::internal::CaptureStderr();
    filmTiltedFace();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(state().LiveAligned) << "the live picture stays as filmed";
    tapPhotoIcon();
    EXPECT_FALSE(m_camera.active());
    EXPECT_FALSE(state().FaceFound);
    EXPECT_TRUE(IsEyeDot(backgroundAt(InBackground({ 270, 200 })))) << "the photo as taken";

    tapPhotoIcon();
    EXPECT_TRUE(m_camera.active()) << "the next tap still lets the live picture run";
}

TEST_F(PhotoTest, APageTurnPutsTheLinedUpPhotoBackBehindTheCards)
{
    filmTiltedFace();
    tapPhotoIcon();
    // The cards come back out of the tools icon once the panel closes.
    tapAndSettle(*ui().ToolsIconRectangle);
    tap(cardPicture(RightArrowChild));
    ASSERT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    expectEyesOnTheDollsEyes("as the page starts turning");
    for (int i = 0; i < 100 && ui().LoadBitmapsIntoCardsAnimationTimer->enabled(); ++i)
        advance(40);
    ASSERT_FALSE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    expectEyesOnTheDollsEyes("once the page has turned");
}

TEST_F(PhotoTest, AfterATurnOfTheDeviceTheEyesMeetTheDollWhereSheNowStands)
{
    filmTiltedFace();
    tapPhotoIcon();
    const QRectF wideEyes = state().EyesPhotoRect;

    screen().turn(ScreenOrientation::Portrait);
    window().size = QSize(480, 800);
    form().viewResized(480, 800);
    ASSERT_TRUE(state().NarrowLayout);
    EXPECT_NE(state().EyesPhotoRect, wideEyes) << "the narrow doll stands lower and smaller in the photo";
    expectEyesOnTheDollsEyes("after the turn");
}

// Where the doll stands in a 1920 × 1080 photo, for each arrangement of the screen.
TEST_F(PhotoTest, TheDollsFrameInThePhotoFollowsTheArrangement)
{
    const double bodyWidth = state().BodyWhiteBitmap.width();
    ASSERT_GT(bodyWidth, 0);
    struct {
        const char* what;
        QSize view;
        double dollWidth; // background pixels
        double dollTop;
    } const cases[] = {
        { "wide: full height, centred", { 640, 480 }, bodyWidth * 0.844, 0 },
        // The narrow doll is the view's width, 480 / 0.684375 high, standing on the bottom of an 800 high view.
        { "narrow: as wide and as low as on screen", { 480, 800 }, bodyWidth * (480 / (0.684375 * 800)) * 0.844,
            1080 * (1 - (480 / 0.684375) / 800) },
    };
    for (const auto& c : cases) {
        window().size = c.view;
        form().viewResized(c.view.width(), c.view.height());
        tapPhotoIcon();
        const QRectF doll = state().DollPhotoRect;
        EXPECT_NEAR(doll.width(), c.dollWidth, 1e-9) << c.what;
        EXPECT_NEAR(doll.left(), (1920 - c.dollWidth) / 2, 1e-9) << c.what;
        EXPECT_NEAR(doll.top(), c.dollTop, 1e-9) << c.what;
        EXPECT_EQ(doll.bottom(), 1080) << c.what;
        EXPECT_NEAR(state().DollPhotoScale, doll.height() / ui().FaceRectangle->fill().bitmap.height(), 1e-12);
        tapPhotoIcon();
    }
}

// What the player sees: the photo's eyes show where the doll's eyes stand, in either arrangement of the screen.
TEST_F(PhotoTest, OnScreenThePhotosEyesShowWhereTheDollsEyesStand)
{
    for (const QSize view : { QSize(640, 480), QSize(480, 800) }) {
        resizeWindow(view);
        filmTiltedFace();
        tapPhotoIcon();
        expectEyesOnTheDollsEyesOnScreen(view, std::to_string(view.width()) + "×" + std::to_string(view.height()));
        tapPhotoIcon();
    }
}

// Not only a turn of the device: any new size of the window moves the doll against the background, and the photo
// follows her.
TEST_F(PhotoTest, ThePhotoStaysLinedUpAfterAResizeAndFullScreen)
{
    filmTiltedFace();
    tapPhotoIcon();
    ASSERT_TRUE(state().FaceFound);
    const auto enter = [this] {
        form().onKeyDown(GameKey::Enter);
        form().onKeyUp(GameKey::Enter);
        resizeWindow(window().size);
    };
    resizeWindow({ 800, 600 });
    expectEyesOnTheDollsEyesOnScreen(window().size, "a larger window");
    enter();
    ASSERT_TRUE(window().fullScreen);
    expectEyesOnTheDollsEyesOnScreen(window().size, "full screen");
    enter();
    ASSERT_FALSE(window().fullScreen);
    expectEyesOnTheDollsEyesOnScreen(window().size, "back from full screen");
    EXPECT_FALSE(m_camera.active()) << "the photo stays a photo";
}

} // namespace
} // namespace velmora
