// velmora-faces PICTURE...: the first face in each picture, found as the game finds it in a photo. For parents who
// wonder why a photo was (or was not) lined up with the doll, for testers and for us.

#include "EscapedText.h"
#include "platform/PictureFile.h"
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
    if (argc < 2) {
        std::fputs("usage: velmora-faces PICTURE...\n"
                   "For each picture one line: PICTURE<TAB>none, or PICTURE<TAB>left top right bottom<TAB>"
                   "left-eye x y<TAB>right-eye x y<TAB>eye distance, in pixels of the picture; control characters in\n"
                   "PICTURE are escaped as \\\\, \\t, \\n, \\r or \\xHH.\n",
            stderr);
        return ExitUsage;
    }
    velmora::DlibFaceDetector detector(velmora::DefaultLandmarkModelPath());
    // The models load while the first picture is decoded.
    detector.Prepare();
    int exitCode = ExitAllRead;
    for (int i = 1; i < argc; ++i) {
        // The path is printed as given, whatever its encoding, with only its control characters escaped: one line
        // per picture, whatever its name holds.
        const QByteArray given(argv[i]);
        const velmora::PictureRead read = velmora::ReadPictureFile(QFile::decodeName(given), FacesPictureLimits);
        QByteArray line = velmora::EscapedText(given) + '\t';
        if (!read.problem.isEmpty()) {
            line += "error\t" + velmora::EscapedText(read.problem.toUtf8());
            exitCode = ExitSomeUnreadable;
        } else {
            const std::vector<velmora::DetectedFace> faces = detector.FindFaces(read.picture);
            line += faces.empty() ? QByteArray("none") : Described(faces.front());
        }
        line += '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    }
    return exitCode;
}
