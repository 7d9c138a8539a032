// The toolkit's own share of the game's memory: the most memory a process holds that only makes the application
// object and shows an empty window of the memory figures' view. Prints a "toolkit_baseline_mib" line for the
// benchmark table.
#include "EmptyWindowProcess.h"
#include "EventLoop.h"
#include "MemoryView.h"
#include "ProcessUsage.h"



#include <cstdio>

namespace {

// Time for the window to be exposed and painted once.
constexpr int ShownMs = 500;

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora::bench;
    EmptyWindowProcess process(argc, argv, MemoryView);
    RunEventLoopFor(ShownMs);
    const auto peak = PeakResidentKibibytes();
    if (!peak) {
        std::fputs("the system does not report the peak resident memory\n", stderr);
        return 1;
    }
    std::printf("toolkit_baseline_mib %.2f\n", double(*peak) * 1024 / BytesPerMebibyte);
    return 0;
}
