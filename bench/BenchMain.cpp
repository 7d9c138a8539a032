#include "Offscreen.h"

#include "shell/LargeAllocations.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// Pictures, fonts and the form's controls need a GUI application object; the offscreen platform needs no display.
// The allocator is set up as the program sets it up: what a picture costs depends on where its memory comes from.
int main(int argc, char** argv)
{
    velmora::ReturnLargeBlocksToTheSystem();
    velmora::bench::PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
