/*
 * Runs the face detector on real photographs and compares the eyes it reports with positions
 * marked by hand. The tests share one detector, except the one about a missing model, which needs
 * its own. Turned and enlarged copies of the same photo reuse the marked positions by mapping them
 * through the same change, so no further marking is needed.
 */
#include "shell/DlibFaceDetector.h"

#include <QImage>
#include <QLineF>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

// Gives a null image when the file cannot be read, and the detector finds no faces in a null
// image; a test that expects none must therefore check the photo first.
QImage Photograph(const char* name)
{
    return QImage(QStringLiteral(VELMORA_TEST_DATA_DIR "/photos/") + QLatin1StringView(name));
}

// One detector for every test, as the program has one for its run: the landmark model takes a while to read.
DlibFaceDetector& Detector()
{
    // Built on the first call and kept until the program ends, so whichever test runs first pays
    // for the loading.
    static DlibFaceDetector detector(DefaultLandmarkModelPath());
    return detector;
}

// Where a person sees the middles of Eileen Collins's eyes in astronaut.png.
const QPointF AstronautLeftEye(204, 101);
const QPointF AstronautRightEye(247, 103);
// In pixels of the original photo; tests on a changed picture widen it.
constexpr double EyeTolerance = 3;

// Measures the straight distance between the points, so the tolerance is a radius and not a limit
// for each axis.
void ExpectNear(QPointF found, QPointF expected, double tolerance, const std::string& what)
{
    EXPECT_LE(QLineF(found, expected).length(), tolerance)
        << what << ": found (" << found.x() << ", " << found.y() << "), expected (" << expected.x() << ", "
        << expected.y() << ")";
}

TEST(FaceDetectorTest, AFaceLookingAtTheCameraIsFoundWithItsEyesWhereAPersonSeesThem)
{
    const QImage photo = Photograph("astronaut.png");
    ASSERT_FALSE(photo.isNull());
    const std::vector<DetectedFace> faces = Detector().FindFaces(photo);
    // Stops the test here on a wrong count, because front() on an empty vector is undefined.
    ASSERT_EQ(faces.size(), 1u) << "one person, and her suit's patches are no faces";
    const DetectedFace& face = faces.front();
    ExpectNear(face.LeftEyePosition, AstronautLeftEye, EyeTolerance, "left eye");
    ExpectNear(face.RightEyePosition, AstronautRightEye, EyeTolerance, "right eye");
    // The reported distance must agree with the reported eyes themselves, not with the marked
    // ones, hence the tiny tolerance.
    EXPECT_NEAR(face.EyesDistance, QLineF(face.LeftEyePosition, face.RightEyePosition).length(), 1e-9);
    EXPECT_TRUE(face.Bounds.contains(face.LeftEyePosition) && face.Bounds.contains(face.RightEyePosition));
    EXPECT_TRUE(face.Bounds.contains(QPointF(225, 140))) << "the nose";
    EXPECT_LT(face.Bounds.width(), 150) << "the face, not the whole person";
}

TEST(FaceDetectorTest, ATurnedAndSmallerPictureOfTheFaceIsStillFound)
{
    const QImage photo = Photograph("astronaut.png");
    struct {
        double degrees; // clockwise on screen
        double scale;
    } const cases[] = { { 15, 0.8 }, { -12, 0.8 }, { 20, 0.9 } };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.degrees) + "° at " + std::to_string(c.scale);
        // The scale is the same both ways, so the order of turning and scaling makes no
        // difference.
        const QTransform turn = QTransform().rotate(c.degrees).scale(c.scale, c.scale);
        const QImage turned = photo.transformed(turn, Qt::SmoothTransformation);
        // The turned picture grows to hold the turned square; the true matrix says where each point went.
        const QTransform placed = QImage::trueMatrix(turn, photo.width(), photo.height());
        const std::vector<DetectedFace> faces = Detector().FindFaces(turned);
        ASSERT_FALSE(faces.empty()) << what;
        // Only the first face is compared, so further finds do not fail the test; one more pixel
        // is allowed than on the untouched photo.
        ExpectNear(faces.front().LeftEyePosition, placed.map(AstronautLeftEye), EyeTolerance + 1, what + ", left eye");
        ExpectNear(
            faces.front().RightEyePosition, placed.map(AstronautRightEye), EyeTolerance + 1, what + ", right eye");
    }
}

TEST(FaceDetectorTest, APictureLargerThanTheSearchedCopyReportsInItsOwnPixels)
{
    const QImage photo = Photograph("astronaut.png");
    // Three times as large: the search runs on a copy of at most 800 pixels, and the result is mapped back.
    const QImage large = photo.scaled(photo.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::vector<DetectedFace> faces = Detector().FindFaces(large);
    ASSERT_FALSE(faces.empty());
    // Positions and tolerance both grow threefold: the left eye is expected at (612, 303), within
    // 9 pixels. A result left in the smaller copy's pixels would miss by far.
    ExpectNear(faces.front().LeftEyePosition, AstronautLeftEye * 3, 3 * EyeTolerance, "left eye");
    ExpectNear(faces.front().RightEyePosition, AstronautRightEye * 3, 3 * EyeTolerance, "right eye");
}

TEST(FaceDetectorTest, APictureWithoutAPersonHasNoFace)
{
    const QImage cat = Photograph("chelsea.png");
    ASSERT_FALSE(cat.isNull());
    EXPECT_TRUE(Detector().FindFaces(cat).empty()) << "a cat's face is no child's";
    EXPECT_TRUE(Detector().FindFaces(QImage()).empty());
}

TEST(FaceDetectorTest, WithoutTheLandmarkModelNoFacesAreFoundAndTheReasonIsSaidOnce)
{
    const QImage photo = Photograph("astronaut.png");
    // A detector of its own, since the shared one has a usable model path; the folder's name is
    // looked for in the message below.
    DlibFaceDetector detector(QStringLiteral(VELMORA_BUILD_DIR "/no such folder/landmarks.dat"));
    // Called before the capture begins, so the single line expected below has to be written while
    // the two searches run.
    detector.Prepare();
    ::testing::internal::CaptureStderr();
    const bool none = detector.FindFaces(photo).empty();
    const bool noneAgain = detector.FindFaces(photo).empty();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(none && noneAgain);
    // Position 0 means that the output begins with the program's prefix; the single newline at the
    // end shows that the second search added nothing.
    EXPECT_EQ(said.find("velmora: "), 0u) << said;
    EXPECT_NE(said.find("no such folder"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
} // namespace velmora
