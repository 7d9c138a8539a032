#include "support/CameraFixture.h"

#include "game/AssetNames.h"
#include "platform/ScenePainter.h"
#include "support/FakeFaceDetector.h"

#include <QPainter>

namespace velmora {
namespace {

const QColor Room(128, 128, 128);
const QColor EyeDot(0, 255, 0);
constexpr QSize CameraSize { 640, 480 };
constexpr double EyeDotRadius = 12;

bool IsEyeDot(QColor colour)
{
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}

// Play in camera mode with the live picture running and the tool panel open, so the photo icon is out; the detector
// reports what each test tells it.
class PhotoTest : public testing::CameraFixture {
protected:
    FaceDetector* faceDetector() override { return &m_detector; }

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

    // Where a point of the front camera's picture stands in the background: mirrored, then scaled into
    // CameraDestRect.
    QPointF InBackground(QPointF cameraPoint)
    {
        const QRectF dest = state().CameraDestRect;
        return { dest.left() + (CameraSize.width() - cameraPoint.x()) * dest.width() / CameraSize.width(),
            cameraPoint.y() * dest.height() / CameraSize.height() };
    }

    // The camera films eyes at `left` and `right` (camera pixels, the right one lower: a tilted head), and the
    // detector reports that face, centred between the eyes, ahead of `others`. It answers in pixels of what it
    // searches: the camera's part of the background, which starts at CameraDestRect's corner.
    void filmTiltedFace(std::vector<DetectedFace> others = {})
    {
        const QPointF left(270, 200);
        const QPointF right(370, 230);
        m_camera.deliver(FaceOfDots({ left, right }));
        const QPointF corner = state().CameraDestRect.topLeft();
        // Mirrored, the camera's left eye is the one on the right of the background.
        DetectedFace face;
        face.LeftEyePosition = InBackground(right) - corner;
        face.RightEyePosition = InBackground(left) - corner;
        const QPointF middle = (face.LeftEyePosition + face.RightEyePosition) / 2;
        face.Bounds = QRectF(middle - QPointF(150, 150), QSizeF(300, 300));
        face.EyesDistance = QLineF(face.LeftEyePosition, face.RightEyePosition).length();
        m_detector.faces = { face };
        m_detector.faces.insert(m_detector.faces.end(), others.begin(), others.end());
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
};

TEST_F(PhotoTest, ThePhotoIconFreezesTheLivePictureAndASecondTapLetsItRunAgain)
{
    EXPECT_EQ(m_detector.prepared, 1) << "the detector got ready when camera mode began";
    m_camera.deliver(testing::RedLeftBlueRight(CameraSize));
    const QImage live = background();

    tapPhotoIcon();
    EXPECT_FALSE(m_camera.active());
    EXPECT_TRUE(state().PhotoTaken);
    EXPECT_FALSE(state().FaceFound);
    EXPECT_EQ(background(), live) << "without a face the photo is the last picture as it came";
    EXPECT_EQ(m_detector.searched, live.copy(state().CameraDestRect.toRect())) << "the camera's part was searched";
    EXPECT_EQ(iconPicture(ui().TakePhotoIconRectangle), packPicture(assets::CameraIconOn));
    EXPECT_EQ(iconPicture(ui().CameraIconRectangle), packPicture(assets::CameraIconOff));

    tapPhotoIcon();
    EXPECT_TRUE(m_camera.active());
    EXPECT_EQ(iconPicture(ui().TakePhotoIconRectangle), packPicture(assets::CameraPhotoIcon));
    m_camera.deliver(FaceOfDots({}));
    EXPECT_EQ(backgroundAt(leftOfPicture()), Room) << "the live picture runs again";
    EXPECT_EQ(backgroundAt({ 100, 540 }), QColor(Qt::black));
}

TEST_F(PhotoTest, TheFirstFacesEyesAreBroughtLevelOntoTheDollsEyes)
{
    DetectedFace elsewhere;
    elsewhere.Bounds = QRectF(300, 600, 200, 200);
    elsewhere.LeftEyePosition = QPointF(350, 680);
    elsewhere.RightEyePosition = QPointF(450, 700);
    elsewhere.EyesDistance = 100;
    struct {
        const char* what;
        std::vector<DetectedFace> others;
    } const cases[] = {
        { "one face", {} },
        { "the first of two faces", { elsewhere } },
    };
    for (const auto& c : cases) {
        filmTiltedFace(c.others);
        tapPhotoIcon();
        ASSERT_TRUE(state().FaceFound) << c.what;
        EXPECT_EQ(state().KeptFace.LeftEyePosition, InBackground({ 370, 230 })) << c.what << ", in background pixels";
        EXPECT_EQ(state().KeptFace.RightEyePosition, InBackground({ 270, 200 })) << c.what;
        expectEyesOnTheDollsEyes(c.what);
        tapPhotoIcon();
    }
}

TEST_F(PhotoTest, ADetectorThatFailsLeavesThePhotoAndTheGameRunning)
{
    filmTiltedFace();
    m_detector.fails = true;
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
