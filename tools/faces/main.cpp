// velmora-faces PICTURE...: the first face in each picture, found as the game finds it in a photo. For parents who
// wonder why a photo was (or was not) lined up with the doll, for testers and for us.

#include "shell/DlibFaceDetector.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

namespace {

constexpr int ExitAllRead = 0;
constexpr int ExitSomeUnreadable = 1;
constexpr int ExitUsage = 2;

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
                   "left-eye x y<TAB>right-eye x y<TAB>eye distance, in pixels of the picture.\n",
            stderr);
        return ExitUsage;
    }
    velmora::DlibFaceDetector detector(velmora::DefaultLandmarkModelPath());
    // The models load while the first picture is decoded.
    detector.Prepare();
    int exitCode = ExitAllRead;
    for (int i = 1; i < argc; ++i) {
        // The path is printed byte for byte as given, whatever its encoding.
        const QByteArray given(argv[i]);
        QImageReader reader(QFile::decodeName(given));
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        QByteArray line = given + '\t';
        if (picture.isNull()) {
            line += "error\t" + reader.errorString().toUtf8();
            exitCode = ExitSomeUnreadable;
        } else {
            const std::vector<velmora::DetectedFace> faces = detector.FindFaces(picture);
            line += faces.empty() ? QByteArray("none") : Described(faces.front());
        }
        line += '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    }
    return exitCode;
}
