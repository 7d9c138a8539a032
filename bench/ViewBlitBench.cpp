// The floor under painting a frame: the visible pixels blitted once, one view-sized opaque picture drawn into a
// target of the window backing store's format.
#include "SecondsSince.h"
#include "ViewSizes.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

void BM_BlitView(benchmark::State& state)
{
    const QSize view(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The game's own pixel format: every picture it holds is premultiplied ARGB.
    QImage picture(view, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xF3, 0xD0, 0xE0));
    QImage target(view, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&target);
            painter.drawImage(0, 0, picture);
        }
        state.SetIterationTime(SecondsSince(start));
    }
    benchmark::DoNotOptimize(target.constBits());
}

} // namespace

BENCHMARK(BM_BlitView)->Apply(ForEachViewSize)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace velmora::bench
