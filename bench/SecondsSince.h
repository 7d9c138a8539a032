#pragma once

#include <chrono>

#include <time.h>

namespace velmora::bench {

inline constexpr double MillisecondsPerSecond = 1000;

// Seconds since `start` on the steady clock, for benchmarks that time only part of each iteration.
inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor time the calling thread has used, in seconds: what a frame cost that thread, however long the scheduler
// kept it waiting on a shared machine.
inline double ThreadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace velmora::bench
