#pragma once

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace velmora::bench {

// A pack file of many small entries, written once per process into a temporary folder.
struct SyntheticPack {
    QString path;
    QStringList names; // in index order
    QString missingName; // shaped like the others, so a scan cannot reject it by its length alone
    // Byte ranges of the header with the offset block, and of the name block.
    qint64 offsetBlockEnd = 0;
    qint64 nameBlockLength = 0;
};

// The pack of `entries` entries (at least one), made on first use and kept until the process ends.
const SyntheticPack& SyntheticPackOf(int entries);

// Runs `bench` once for each pack size measured: a few hundred entries as shipped, and two far larger packs.
void OverPackSizes(benchmark::internal::Benchmark* bench);

} // namespace velmora::bench
