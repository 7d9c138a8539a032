#include "app/FileLocations.h"
#include "app/FormDesign.h"
#include "app/GameTranslation.h"
#include "app/MainForm.h"
#include "app/OpenResourcePack.h"
#include "app/StartupLoad.h"
#include "assets/EarlyDecode.h"
#include "app/SystemMemoryQuery.h"
#include "platform/CameraDevice.h"
#include "shell/CameraChoice.h"
#include "platform/FaceTracker.h"
#include "shell/DlibFaceDetector.h"
#include "shell/GameWindow.h"
#include "shell/LargeAllocations.h"
#include "shell/PrivacyWindowOnDemand.h"
#include "shell/ProcessStartTime.h"
#include "shell/QtAudioSinkOutput.h"
#include "shell/QtScreenService.h"
#include "shell/RealClock.h"
#include "shell/SystemRandom.h"
#include "shell/TerminationSignals.h"
#include "shell/WidgetFormWindow.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Asks the program to print how long it took until the start picture takes taps, then to quit.
const QString ReportReadyOption = QStringLiteral("--report-ready");

// Once the event loop runs with the start-up load done, prints the milliseconds since the process started and quits;
// quits with a failure when the load did not finish (a missing or damaged pack).
void ReportWhenReady(QApplication& app, const velmora::GameState& state)
{
    QTimer::singleShot(0, &app, [&app, &state] {
        const std::optional<qint64> ms = velmora::MillisecondsSinceProcessStart();
        if (!state.AssetsLoaded || !ms) {
            std::fputs(state.AssetsLoaded ? "process start time unknown\n" : "start-up load did not finish\n", stderr);
            app.exit(1);
            return;
        }
        std::printf("%lld\n", static_cast<long long>(*ms));
        std::fflush(stdout);
        // exit, not quit: quit would ask the window to close, which the game may answer with its exit prompt.
        app.exit(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    velmora::ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    // Lets a desktop match the window to the installed menu entry, and so show the game's icon beside it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_PACKAGE_IDENTIFIER));
    const velmora::FormPaths paths = velmora::ProgramFormPaths();
    const QString resourceFolder = velmora::FindResourceFolder(paths.ExecutablePath);
    // The start-up pictures decode on the other core while the window, the form and the toolkit's first work go on.
    velmora::EarlyDecode startupPictures(velmora::ResourcePackPath(resourceFolder), velmora::StartupPictureNames());
    // Before anything with a text is made: texts are translated when they are made.
    QTranslator translation;
    if (velmora::LoadGameTranslation(translation, resourceFolder, paths.Locale) != velmora::SourceLanguage)
        app.installTranslator(&translation);
    velmora::RealClock clock;
    velmora::SystemMemoryQuery memory;
    velmora::QtScreenService screen;
    velmora::WidgetFormWindow formWindow(velmora::FormDesignClientSize);
    const velmora::CameraChoice camera = velmora::ChooseCamera(app.arguments(), clock);
    // Shown over the game window whenever the privacy icon asks.
    velmora::PrivacyWindowOnDemand privacy;
    // Its models load on the tracker's thread when camera mode first films a picture, not at start: most games never
    // use the camera. It searches the tracker's small copies whole.
    velmora::DlibFaceDetector faceDetector(velmora::DefaultLandmarkModelPath());
    velmora::FaceTracker faceTracker(faceDetector);
    velmora::SystemRandom chance;
    velmora::Devices devices { &memory, &screen, velmora::DeviceClass::Desktop, &formWindow, camera.camera.get(),
        &privacy, &faceTracker };
    devices.Random = &chance;

    // The form owns the scene; the window that shows it goes first at the end.
    velmora::TVelmoraMainForm form(clock, devices, paths);
    form.decodeAheadWith(&startupPictures);
    // Made after the form's players and, declared later, dropped before them.
    std::unique_ptr<velmora::AudioOutput> audioOutput;
    velmora::GameWindow window(form.scene(), clock);
    formWindow.attach(&window);
    privacy.attach(&window);
    window.setHost(&form);
    window.placeCentred(velmora::FormDesignClientSize);
    window.show();
    // After the start-up load, which may have its own news for the grown-up.
    velmora::ShowCameraPictureProblem(form.context(), camera.problem);
    // A logout or a termination signal ends the game at once, with the doll kept: the exit question is for a child's
    // tap, not for the system.
    const auto endNow = [&] {
        form.endingNow();
        app.exit(0);
    };
    const velmora::TerminationSignals terminationSignals(endNow);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&](QSessionManager&) { endNow(); });
    // Nothing sounds before the start picture is tapped: the start picture goes up first, and the sound device is
    // opened while it waits.
    QTimer::singleShot(0, &app, [&] { audioOutput = velmora::StartAudioOutput(form.audioPlayers().Mixer, clock); });
    if (app.arguments().contains(ReportReadyOption))
        ReportWhenReady(app, form.state());
    return app.exec();
}
