// Finding a name in an open pack (the first, the last, one it lacks), beside a plain scan of the same names.
#include "SyntheticPack.h"

#include "assets/ResourcePack.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

enum class Sought { First, Last, Missing };

QString NameSought(const SyntheticPack& synthetic, Sought sought)
{
    switch (sought) {
    case Sought::First:
        return synthetic.names.front();
    case Sought::Last:
        return synthetic.names.back();
    case Sought::Missing:
        break;
    }
    return synthetic.missingName;
}

void BM_PackFind(benchmark::State& state, Sought sought)
{
    const SyntheticPack& synthetic = SyntheticPackOf(static_cast<int>(state.range(0)));
    ResourcePack pack;
    if (pack.open(synthetic.path) != PackOpenStatus::Opened) {
        state.SkipWithError("the synthetic pack does not open");
        return;
    }
    const QString name = NameSought(synthetic, sought);
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.find(name));
}

// What a lookup would cost as one pass over the name list.
void BM_NameScan(benchmark::State& state, Sought sought)
{
    const SyntheticPack& synthetic = SyntheticPackOf(static_cast<int>(state.range(0)));
    const QString name = NameSought(synthetic, sought);
    for (auto _ : state)
        benchmark::DoNotOptimize(synthetic.names.indexOf(name));
}

} // namespace

BENCHMARK_CAPTURE(BM_PackFind, first, Sought::First)->Apply(OverPackSizes);
BENCHMARK_CAPTURE(BM_PackFind, last, Sought::Last)->Apply(OverPackSizes);
BENCHMARK_CAPTURE(BM_PackFind, missing, Sought::Missing)->Apply(OverPackSizes);
BENCHMARK_CAPTURE(BM_NameScan, first, Sought::First)->Apply(OverPackSizes);
BENCHMARK_CAPTURE(BM_NameScan, last, Sought::Last)->Apply(OverPackSizes);
BENCHMARK_CAPTURE(BM_NameScan, missing, Sought::Missing)->Apply(OverPackSizes);

} // namespace velmora::bench
