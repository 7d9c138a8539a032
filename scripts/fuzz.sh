#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS]   (default 20)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-20}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=OFF
ninja -C "$build" fuzz_resource_pack

# New inputs go to a scratch folder; the seed corpus in the source tree is only read.
work=$build/fuzz-corpus/resource_pack
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_resource_pack" -max_total_time="$seconds" -print_final_stats=1 \
  "$work" "$root/fuzz/corpus/resource_pack"
