// velmora-faces PICTURE...: the first face in each picture, found as the game finds it in a photo. For parents who
// wonder why a photo was (or was not) lined up with the doll, for testers and for us.
// velmora-faces --track FRAME...: the frames taken as a film at 30 frames a second, the face followed through them as
// the live camera picture follows it, with its eyes smoothed.

#include "EscapedText.h"
#include "platform/CameraPictureFrames.h"
#include "platform/FaceFollower.h"
#include "platform/PictureFile.h"
#include "platform/SmoothedEyes.h"
#include "shell/DlibFaceDetector.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

constexpr int ExitAllRead = 0;
constexpr int ExitSomeUnreadable = 1;
constexpr int ExitUsage = 2;

// Every pixel is kept, so that the positions printed are those of the picture itself; a 48-megapixel photo still
// fits, a file or a picture far beyond one is refused.
constexpr velmora::PictureLimits FacesPictureLimits { 256 * 1024 * 1024, 512, QSize() };

// Pixels are given to a tenth: the eye centres are means of landmark points, finer than a pixel.
QByteArray Number(double value)
{
    return QByteArray::number(value, 'f', 1);
}

QByteArray Point(QPointF point)
{
    return Number(point.x()) + ' ' + Number(point.y());
}

// "left top right bottom<TAB>left-eye x y<TAB>right-eye x y<TAB>eye distance".
QByteArray Described(const velmora::DetectedFace& face)
{
    const QRectF& bounds = face.Bounds;
    return Number(bounds.left()) + ' ' + Number(bounds.top()) + ' ' + Number(bounds.right()) + ' '
        + Number(bounds.bottom()) + '\t' + Point(face.LeftEyePosition) + '\t' + Point(face.RightEyePosition) + '\t'
        + Number(face.EyesDistance);
}

// One line per picture: its path as given, a tab, then what `describe` makes of the picture, or "error" and why it
// could not be read. False when some picture could not be read.
template <class Describe> bool EachPicture(int argc, char** argv, int first, Describe describe)
{
    bool allRead = true;
    for (int i = first; i < argc; ++i) {
        // The path is printed as given, whatever its encoding, with only its control characters escaped: one line
        // per picture, whatever its name holds.
        const QByteArray given(argv[i]);
        const velmora::PictureRead read = velmora::ReadPictureFile(QFile::decodeName(given), FacesPictureLimits);
        QByteArray line = velmora::EscapedText(given) + '\t';
        if (!read.problem.isEmpty()) {
            line += "error\t" + velmora::EscapedText(read.problem.toUtf8());
            allRead = false;
        } else {
            line += describe(read.picture, i - first);
        }
        line += '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    }
    return allRead;
}

// Each picture's first face.
bool FindFaces(velmora::FaceDetector& detector, int argc, char** argv)
{
    return EachPicture(argc, argv, 1, [&](const QImage& picture, int) {
        const std::vector<velmora::DetectedFace> faces = detector.FindFaces(picture);
        return faces.empty() ? QByteArray("none") : Described(faces.front());
    });
}

// The face followed from frame to frame (the one nearest each frame's middle when it is first found), its eyes
// smoothed as the game smooths them: "left-eye x y<TAB>right-eye x y", or none.
bool TrackFaces(velmora::FaceDetector& detector, int argc, char** argv)
{
    constexpr int FrameMs = 1000 / velmora::FolderFramesPerSecond;
    velmora::FaceFollower follower(detector);
    velmora::SmoothedEyes eyes;
    return EachPicture(argc, argv, 2, [&](const QImage& picture, int number) {
        const std::int64_t timeMs = std::int64_t(number) * FrameMs;
        const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
        const std::optional<velmora::DetectedFace> face = follower.Track({ picture, false, middle, timeMs });
        if (!face) {
            eyes.reset();
            return QByteArray("none");
        }
        eyes.add(face->LeftEyePosition, face->RightEyePosition, timeMs);
        return Point(eyes.left()) + '\t' + Point(eyes.right());
    });
}

// Qt's notes about a picture's colour profile or the environment would only bury the one line per picture.
void DropQtChatter(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(DropQtChatter);
    // The image plugins (JPEG and others) are found through the application.
    const QCoreApplication app(argc, argv);
    const bool track = argc > 1 && QByteArray(argv[1]) == "--track";
    if (argc < (track ? 3 : 2)) {
        std::fputs("usage: velmora-faces PICTURE...\n"
                   "       velmora-faces --track FRAME...\n"
                   "For each picture one line: PICTURE<TAB>none, or PICTURE<TAB>left top right bottom<TAB>"
                   "left-eye x y<TAB>right-eye x y<TAB>eye distance, in pixels of the picture; control characters in\n"
                   "PICTURE are escaped as \\\\, \\t, \\n, \\r or \\xHH.\n"
                   "With --track the frames are a film at 30 frames a second and each line is FRAME<TAB>none, or\n"
                   "FRAME<TAB>left-eye x y<TAB>right-eye x y of the face followed through them, smoothed.\n",
            stderr);
        return ExitUsage;
    }
    velmora::DlibFaceDetector detector(velmora::DefaultLandmarkModelPath());
    // The models load while the first picture is decoded.
    detector.Prepare();
    return (track ? TrackFaces(detector, argc, argv) : FindFaces(detector, argc, argv)) ? ExitAllRead
                                                                                         : ExitSomeUnreadable;
}
