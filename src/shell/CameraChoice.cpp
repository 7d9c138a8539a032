#include "shell/CameraChoice.h"

#include "overlays/WarningCallout.h"
#include "platform/PictureCamera.h"
#include "platform/RegularFile.h"
#include "shell/QtCameraDevice.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

namespace {

const QString CameraPictureOption = QStringLiteral("--camera-picture");
// The camera search loads the multimedia back end and sets the system probing every video device, which on a small
// machine takes the cores the start-up is using. No screen before play needs a camera, so the search waits until the
// start picture has long been up.
constexpr int CameraSearchDelayMs = 1000;

// Said on standard error at once, for whoever started the game from a terminal, and kept for the callout.
CameraChoice Unusable(const QString& path, const QString& reason)
{
    const QString problem
        = QCoreApplication::translate("Reasons", "cannot use \"%1\" as the camera picture: %2; playing without a camera")
              .arg(path, reason);
    ReportToStandardError(problem);
    return { nullptr, problem };
}

} // namespace

CameraChoice ChooseCamera(const QStringList& arguments, Clock& clock)
{
    const qsizetype option = arguments.indexOf(CameraPictureOption);
    if (option < 0) {
        auto webcams = std::make_unique<QtCameraDevice>();
        QTimer::singleShot(
            CameraSearchDelayMs, QCoreApplication::instance(), [camera = webcams.get()] { camera->findCameras(); });
        return { std::move(webcams), {} };
    }
    if (option + 1 >= arguments.size())
        return Unusable(QString(), QCoreApplication::translate("Reasons", "no file was named after %1").arg(CameraPictureOption));
    const QString path = arguments[option + 1];
    CameraPictureFramesRead read = ReadCameraPictureFrames(path);
    if (!read.problem.isEmpty())
        return Unusable(path, read.problem);
    return { std::make_unique<PictureCamera>(clock, std::move(read.frames)), {} };
}

void ShowCameraPictureProblem(const GameContext& context, const QString& problem)
{
    if (!problem.isEmpty())
        WarningCallout(context).ShowWarning(QCoreApplication::translate("Callout", "Warning: %1.").arg(problem), WarningTicksLong);
}

} // namespace velmora
