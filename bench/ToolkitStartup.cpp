// The floor under the game's start-up that is not the game's: a process linked like the game (the toolkit, its
// multimedia module and the sound-file libraries) that shows an empty window of the form's size and looks up the
// sound device, as the game does, then prints the milliseconds from its start to its event loop running as a
// "toolkit_startup_ms" line for the benchmark table.
#include "EmptyWindowProcess.h"

#include "app/FormDesign.h"
#include "shell/ProcessStartTime.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    velmora::bench::EmptyWindowProcess process(argc, argv, velmora::FormDesignClientSize);
    QApplication& app = process.app();
    QTimer::singleShot(0, &app, [&app] {
        (void)QMediaDevices::defaultAudioOutput();
        const std::optional<qint64> ms = velmora::MillisecondsSinceProcessStart();
        if (!ms) {
            std::fputs("process start time unknown\n", stderr);
            app.exit(1);
            return;
        }
        std::printf("toolkit_startup_ms %lld\n", static_cast<long long>(*ms));
        app.exit(0);
    });
    return app.exec();
}
