#include "shell/CameraChoice.h"

#include "platform/PictureCamera.h"
#include "shell/QtCameraDevice.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QTimer>

#include <cstdio>

namespace velmora {

namespace {

const QString CameraPictureOption = QStringLiteral("--camera-picture");

void ReportUnreadablePicture(const QString& path, const QString& reason)
{
    std::fprintf(stderr, "velmora: cannot use \"%s\" as the camera picture: %s; playing without a camera\n",
        qUtf8Printable(path), qUtf8Printable(reason));
}

} // namespace

std::unique_ptr<CameraDevice> ChooseCamera(const QStringList& arguments, Clock& clock)
{
    const qsizetype option = arguments.indexOf(CameraPictureOption);
    if (option < 0) {
        auto webcams = std::make_unique<QtCameraDevice>();
        QTimer::singleShot(0, QCoreApplication::instance(), [camera = webcams.get()] { camera->findCameras(); });
        return webcams;
    }
    if (option + 1 >= arguments.size()) {
        ReportUnreadablePicture(QString(), QStringLiteral("no file was named after ") + CameraPictureOption);
        return nullptr;
    }
    const QString path = arguments[option + 1];
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ReportUnreadablePicture(path, reader.errorString());
        return nullptr;
    }
    return std::make_unique<PictureCamera>(clock, picture);
}

} // namespace velmora
