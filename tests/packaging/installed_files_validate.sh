#!/usr/bin/env bash
# Installed into a fresh root the usual way, the menu entry passes desktop-file-validate and the AppStream metadata
# passes appstreamcli, alone and together with the desktop entry and icons it names.
# Environment (set by ctest): VELMORA_CMAKE, VELMORA_BUILD_DIR (a built tree), VELMORA_ARTIFACTS (where the
# validators' reports stay).
set -euo pipefail
source "$(dirname "$0")/require_tools.sh"
require_tools desktop-file-validate:desktop-file-utils appstreamcli:appstream

root=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$VELMORA_ARTIFACTS"
DESTDIR="$root" "$VELMORA_CMAKE" --install "$VELMORA_BUILD_DIR" --prefix /usr >/dev/null

status=0
# Runs a validator and keeps its report as $VELMORA_ARTIFACTS/NAME.txt, shown here too, whether it passes or not;
# paths are shown as installed, without the temporary root.
validate()
{
    local name=$1 result=0
    shift
    local report="$VELMORA_ARTIFACTS/$name.txt"
    echo "\$ $*" >"$report"
    "$@" >>"$report" 2>&1 || result=$?
    echo "exit status $result" >>"$report"
    sed -i "s|$root||g" "$report"
    cat "$report"
    [ "$result" -eq 0 ] || status=1
}

share="$root/usr/share"
validate desktop-file-validate desktop-file-validate "$share"/applications/*.desktop
validate appstreamcli-validate appstreamcli validate --no-net --explain "$share"/metainfo/*.metainfo.xml
validate appstreamcli-validate-tree appstreamcli validate-tree --no-net --explain "$root"
exit "$status"
