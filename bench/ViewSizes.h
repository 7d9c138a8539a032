#pragma once

#include <benchmark/benchmark.h>

#include <utility>

namespace velmora::bench {

// Registers the view sizes painting is measured at, a small window to a full-HD screen, as (width, height) arguments.
inline void ForEachViewSize(benchmark::internal::Benchmark* benchmark)
{
    for (const auto& [width, height] : { std::pair { 640, 480 }, std::pair { 1280, 720 }, std::pair { 1920, 1080 } })
        benchmark->Args({ width, height });
}

} // namespace velmora::bench
