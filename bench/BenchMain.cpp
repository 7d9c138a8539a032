#include "Offscreen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// Pictures, fonts and the form's controls need a GUI application object; the offscreen platform needs no display.
int main(int argc, char** argv)
{
    velmora::bench::PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
