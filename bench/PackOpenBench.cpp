// Opening a pack: reading and checking its whole index, beside the bare reads of the same bytes.
#include "SyntheticPack.h"

#include "assets/ResourcePack.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace velmora::bench {

namespace {

void BM_PackOpen(benchmark::State& state)
{
    const SyntheticPack& synthetic = SyntheticPackOf(static_cast<int>(state.range(0)));
    ResourcePack pack;
    for (auto _ : state) {
        if (pack.open(synthetic.path) != PackOpenStatus::Opened) {
            state.SkipWithError("the synthetic pack does not open");
            break;
        }
    }
}

bool ReadRange(int fd, std::vector<char>& buffer, qint64 offset, qint64 length)
{
    buffer.resize(static_cast<std::size_t>(length));
    return pread(fd, buffer.data(), buffer.size(), offset) == static_cast<ssize_t>(length);
}

// The floor under opening: the header with the offset block, then the name block, read with plain system calls into
// buffers that are already there, nothing checked or parsed.
void BM_PackIndexRead(benchmark::State& state)
{
    const SyntheticPack& synthetic = SyntheticPackOf(static_cast<int>(state.range(0)));
    const QByteArray path = synthetic.path.toLocal8Bit();
    std::vector<char> offsets;
    std::vector<char> names;
    for (auto _ : state) {
        const int fd = open(path.constData(), O_RDONLY);
        const bool read = fd >= 0 && ReadRange(fd, offsets, 0, synthetic.offsetBlockEnd)
            && ReadRange(fd, names, synthetic.offsetBlockEnd, synthetic.nameBlockLength);
        if (fd >= 0)
            close(fd);
        if (!read) {
            state.SkipWithError("the synthetic pack cannot be read");
            break;
        }
        benchmark::DoNotOptimize(names.data());
    }
}

} // namespace

BENCHMARK(BM_PackOpen)->Apply(OverPackSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackIndexRead)->Apply(OverPackSizes)->Unit(benchmark::kMicrosecond);

} // namespace velmora::bench
