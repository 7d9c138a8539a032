#include "app/FormDesign.h"
#include "app/MainForm.h"
#include "app/SystemMemoryQuery.h"
#include "shell/GameWindow.h"
#include "shell/LargeAllocations.h"
#include "shell/QtAudioSinkOutput.h"
#include "shell/QtScreenService.h"
#include "shell/RealClock.h"
#include "shell/WidgetFormWindow.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace {

// Asks the program to print how long it took until the start picture takes taps, then to quit.
const QString ReportReadyOption = QStringLiteral("--report-ready");

// Milliseconds since the kernel started this process: its start time from /proc/self/stat (clock ticks since boot)
// against the boot-time clock now.
std::optional<qint64> MillisecondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The program name (field 2) may hold spaces and brackets; the fields after its last ')' are plain numbers.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    constexpr qsizetype StartTimeAfterName = 22 - 3; // field 22, counting field 3 as the first after the name
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    bool ok = false;
    const qint64 startTicks = fields.value(StartTimeAfterName).toLongLong(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now {};
    if (!ok || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000 - startTicks * 1000 / ticksPerSecond;
}

// Once the event loop runs with the start-up load done, prints the milliseconds since the process started and quits;
// quits with a failure when the load did not finish (a missing or damaged pack).
void ReportWhenReady(QApplication& app, const velmora::GameState& state)
{
    QTimer::singleShot(0, &app, [&app, &state] {
        const std::optional<qint64> ms = MillisecondsSinceProcessStart();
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
    velmora::RealClock clock;
    velmora::SystemMemoryQuery memory;
    velmora::QtScreenService screen;
    velmora::WidgetFormWindow formWindow(velmora::FormDesignClientSize);
    const velmora::Devices devices { &memory, &screen, velmora::DeviceClass::Desktop, &formWindow };

    // The form owns the scene; the window that shows it goes first at the end.
    velmora::TVelmoraMainForm form(clock, devices, velmora::ProgramFormPaths());
    // Made after the form's players and, declared later, dropped before them.
    const auto audioOutput = velmora::StartAudioOutput(form.audioPlayers().Mixer, clock);
    velmora::GameWindow window(form.scene());
    formWindow.attach(&window);
    window.setHost(&form);
    window.placeCentred(velmora::FormDesignClientSize);
    window.show();
    if (app.arguments().contains(ReportReadyOption))
        ReportWhenReady(app, form.state());
    return app.exec();
}
