#include "ProcessUsage.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace velmora::bench {

double ProcessCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<long> PeakResidentKibibytes()
{
    // The kernel writes "VmHWM:    12345 kB"; getrusage's ru_maxrss would count the same, but only Linux documents it.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kibibytes = 0;
            if (status >> kibibytes)
                return kibibytes;
            return std::nullopt;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

} // namespace velmora::bench
