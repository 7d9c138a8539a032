#!/usr/bin/env bash
# Builds the release flavour with the benchmarks, measures every figure and prints one table: each figure's median
# beside the limit it is held against, their ratio and the spread of the repetitions. Needs no display and no sound
# card; the game runs offscreen with its settings in a throw-away folder. Takes a few minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
results="$build/bench-results"

# Runs of the program for the start-up figure, stretches of idle for the idle figures, and minutes of play (each with
# its toolkit baseline) for the memory figure.
startup_runs=10
idle_runs=5
memory_runs=3
idle_settle_s=2
idle_measure_s=10

say() { echo "bench: $*" >&2; }

# Everything the benchmarks need (Google Benchmark, python3 for the table) comes with the project's packages.
"$root/scripts/setup.sh"

say "building the release flavour into $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON -DVELMORA_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 >"$build/bench-build.log" 2>&1 || { tail -n 40 "$build/bench-build.log" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The game keeps its settings under the configuration home and its thumbnails under the cache home: never the real
# user's.
export XDG_CONFIG_HOME="$home"
export XDG_CACHE_HOME="$home/cache"

rm -rf "$results"
mkdir -p "$results"

# Runs one benchmark program, keeping its JSON as RESULTS/<name>.json.
run_bench() {
  local name=$1 program=$2
  shift 2
  say "measuring $name"
  # A program that fails leaves its rows "not run" in the table; the others still count.
  "$build/bench/$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" \
    >"$results/$name.log" 2>&1 || { say "$program failed, see $results/$name.log"; rm -f "$results/$name.json"; }
}

# Processor time the live threads of a process have used so far, in nanoseconds: the scheduler's own count, where
# the clock ticks of /proc/PID/stat would round ten seconds of a quiet program to a tenth of a per cent.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ total += $1 } END { printf "%.0f", total }'
}

measure_startup() {
  say "measuring start-up to interactive ($startup_runs runs)"
  "$build/velmora" --report-ready >/dev/null 2>&1 || true # warm-up: libraries and pictures into the page cache
  local ms
  for _ in $(seq "$startup_runs"); do
    ms=$("$build/velmora" --report-ready 2>/dev/null) || { say "the game did not become ready"; return; }
    echo "startup_ms $ms"
    "$build/bench/velmora_bench_toolkit_startup" 2>/dev/null || say "the toolkit's start-up could not be timed"
  done
}

measure_idle() {
  say "measuring idle CPU at the start screen ($idle_runs × ${idle_measure_s} s)"
  local pid before after start end
  for _ in $(seq "$idle_runs"); do
    "$build/velmora" >/dev/null 2>&1 &
    pid=$!
    sleep "$idle_settle_s"
    [ -r "/proc/$pid/stat" ] || { say "the game ended before it could idle"; return; }
    before=$(cpu_ns "$pid")
    start=$(date +%s%N)
    sleep "$idle_measure_s"
    after=$(cpu_ns "$pid")
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "idle_cpu_percent $(awk -v t=$((after - before)) -v ns=$((end - start)) 'BEGIN { printf "%.3f", 100 * t / ns }')"
  done
}

# Peak memory of a minute of play beside the toolkit's own, each in a fresh process; the pictures on screen at the end.
measure_play_memory() {
  say "measuring peak memory over a minute of play ($memory_runs runs)"
  for _ in $(seq "$memory_runs"); do
    "$build/bench/velmora_bench_play_memory" 2>>"$results/play_memory.log" || say "the minute of play failed, see $results/play_memory.log"
    "$build/bench/velmora_bench_toolkit_memory" 2>>"$results/play_memory.log" || say "the toolkit baseline failed"
  done
}

# Idle processor time in play through the program's own window, and an empty window's with a timer at the game's
# intervals beside it; both programs settle and measure by themselves.
measure_idle_play() {
  say "measuring idle CPU in still play and the toolkit's own ($idle_runs runs)"
  for _ in $(seq "$idle_runs"); do
    "$build/bench/velmora_bench_idle_play" 2>>"$results/idle_play.log" || say "idle play failed, see $results/idle_play.log"
    "$build/bench/velmora_bench_toolkit_idle" 2>>"$results/idle_play.log" || say "the toolkit's idle could not be measured"
  done
}

# Processor time of camera mode, filming a face at 30 frames a second through the program's own window, without and
# with the face followed; the two alternate, so that both meet the same load.
measure_camera_mode() {
  say "measuring CPU in camera mode, without and with face tracking ($idle_runs runs each)"
  for _ in $(seq "$idle_runs"); do
    "$build/bench/velmora_bench_idle_play" --camera-mode 2>>"$results/camera_mode.log" ||
      say "camera mode failed, see $results/camera_mode.log"
    "$build/bench/velmora_bench_idle_play" --camera-mode --tracking 2>>"$results/camera_mode.log" ||
      say "camera mode with tracking failed, see $results/camera_mode.log"
  done
}

# Repetitions of different benchmarks run interleaved in random order, so a figure and its limit meet the same load.
run_bench pack velmora_bench_pack \
  --benchmark_repetitions=5 --benchmark_min_time=0.2 --benchmark_min_warmup_time=0.05 --benchmark_enable_random_interleaving=true
run_bench pictures velmora_bench_pictures \
  --benchmark_repetitions=5 --benchmark_min_time=0.3 --benchmark_min_warmup_time=0.1 --benchmark_enable_random_interleaving=true
# The audio benchmarks warm up themselves and fix their own iterations; the processor-time one its repetitions too.
run_bench audio velmora_bench_audio --benchmark_repetitions=5
# The paint benchmarks fix their own frames per run and warm their caches themselves; the blit takes min_time.
run_bench paint velmora_bench_paint \
  --benchmark_repetitions=5 --benchmark_min_time=0.3 --benchmark_enable_random_interleaving=true
run_bench camera velmora_bench_camera \
  --benchmark_repetitions=5 --benchmark_min_time=0.3 --benchmark_enable_random_interleaving=true
# One face search per repetition: the median and the worst of fifteen.
run_bench faces velmora_bench_faces --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
{
  measure_startup
  measure_idle
  measure_play_memory
  measure_idle_play
  measure_camera_mode
} >"$results/program.txt"

echo
python3 "$root/bench/print_table.py" "$results"
echo
echo "Raw results: $results"
