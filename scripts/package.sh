#!/usr/bin/env bash
# Installs what is missing, builds the play flavour and makes its Debian package:
#   build/package/velmora_<version>_<arch>.deb
# The package's dependencies are computed from the libraries the game links (dpkg-shlibdeps).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/package"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" play
rm -rf "$out"
cpack --config "$root/build/play/CPackConfig.cmake" -G DEB -B "$out"
rm -rf "$out/_CPack_Packages"
for package in "$out"/*.deb; do
    echo "$package"
    dpkg-deb --field "$package" Package Version Depends
done
