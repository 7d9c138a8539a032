#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test flavour and runs every test, ending with ctest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" test
if [ -x "$root/scripts/fuzz.sh" ]; then
  VELMORA_FUZZ_SEED=${VELMORA_FUZZ_SEED:-1} "$root/scripts/fuzz.sh"
fi
cd "$root/build/test"
ctest --output-on-failure -j "$(nproc)"
