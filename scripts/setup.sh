#!/usr/bin/env bash
# Installs every Debian package the game, its tools, tests and benchmarks need.
# Safe to run again: it only installs what is missing. This is the one place that lists packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-image-formats-plugins
  qt6-l10n-tools qt6-tools-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libsndfile1-dev libsimpleini-dev
  libdlib-dev libdlib-data
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps imagemagick xauth libx11-dev
  fonts-dejavu-core python3
  desktop-file-utils appstream lintian dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
