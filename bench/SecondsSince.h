#pragma once

#include <chrono>

namespace velmora::bench {

// Seconds since `start` on the steady clock, for benchmarks that time only part of each iteration.
inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace velmora::bench
