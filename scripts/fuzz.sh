#!/usr/bin/env bash
# Builds the fuzz targets and their seed corpora with clang in their own build folder and runs each for a bounded
# time, one after the other on one core.
# Usage: scripts/fuzz.sh [SECONDS [TARGET]]   (default 15 seconds each, every target)
# VELMORA_FUZZ_SEED fixes the fuzzers' random seed (the test script fixes it, so that its runs can be replayed);
# unset, each run explores from a seed of its own.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-15}
only=${2:-}

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=OFF >/dev/null
ninja -C "$build" fuzz_targets

# Leaks stay reported, but not the system libraries' own (see the suppression file).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan_suppressions.txt:print_suppressions=0}

while read -r target corpus; do
  [ -z "$only" ] || [ "$only" = "$target" ] || continue
  # New inputs go to a scratch folder; the seed corpus is only read.
  work=$build/fuzz-corpus/$corpus
  mkdir -p "$work"
  echo "== $target, $seconds s"
  # One input that runs for more than half a minute is a hang to report, not something to wait twenty minutes for.
  QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    ${VELMORA_FUZZ_SEED:+-seed="$VELMORA_FUZZ_SEED"} "$work" "$build/fuzz/seeds/$corpus"
done <"$build/fuzz/targets.txt"
