#!/usr/bin/env bash
# Configures and builds one flavour of the game into its own folder.
#   scripts/build.sh play   -> build/play  (optimised, the game as players get it)
#   scripts/build.sh test   -> build/test  (warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-play}
case "$flavour" in
  play) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF) ;;
  test) args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON) ;;
  *) echo "build.sh: unknown flavour '$flavour' (play or test)" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$flavour" -G Ninja "${args[@]}" >/dev/null
cmake --build "$root/build/$flavour" -j "$(nproc)"
