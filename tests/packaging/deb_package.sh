#!/usr/bin/env bash
# The Debian package of this build: its dependencies are computed from the libraries the game links, lintian finds
# no error in it, it holds the translations and the privacy policy in every language, and unpacked into a temporary
# folder (not installed) the game runs from there and shows its start picture with no warning, so it found its
# resources in the package's layout.
# Environment (set by ctest): VELMORA_CPACK, VELMORA_BUILD_DIR (a built tree), VELMORA_CLOSE_REQUEST and
# VELMORA_DESKTOP_ARTIFACTS (as for the desktop tests; the package's reports stay there too).
source "$(dirname "$0")/require_tools.sh"
require_tools dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg lintian:lintian file:file Xvfb:xvfb xdotool:xdotool \
    import:imagemagick
source "$(dirname "$0")/../desktop/desktop_session.sh"

# Libraries the game links for certain: if dpkg-shlibdeps had not run, they would be missing from Depends.
readonly LINKED_PACKAGES=(libqt6widgets6 libqt6multimedia6 libsndfile1)
readonly LANGUAGES=(de fr es)

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")
trap 'session_end; rm -rf "$work"' EXIT
mkdir -p "$ARTIFACTS"

"$VELMORA_CPACK" --config "$VELMORA_BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work" >"$ARTIFACTS/cpack.log" 2>&1 \
    || { cat "$ARTIFACTS/cpack.log"; fail "cpack could not make the package"; }
package=$(ls "$work"/*.deb)
echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends" | tee "$ARTIFACTS/depends.txt"
for library in "${LINKED_PACKAGES[@]}"; do
    [[ "$depends" == *"$library "* ]] || fail "Depends does not name $library"
done

# lintian warns when run as root, which a container often is; its findings are what count.
lintian --tag-display-limit 0 "$package" 2>&1 | grep -v 'running with root privileges' | tee "$ARTIFACTS/lintian.txt" \
    || true
! grep -q '^E: ' "$ARTIFACTS/lintian.txt" || fail "lintian reports errors"

dpkg-deb -c "$package" >"$ARTIFACTS/contents.txt"
for language in "${LANGUAGES[@]}"; do
    for file in "translations/velmora_$language.qm" "Velmora_privacy_policy_$language.html"; do
        grep -q " \./usr/share/velmora/$file\$" "$ARTIFACTS/contents.txt" || fail "the package lacks $file"
    done
done

dpkg-deb -x "$package" "$work/root"
VELMORA_PROGRAM=$(find "$work/root/usr" -type f -name velmora -perm -u+x | head -n 1)
session_start
session_find_window
sleep 1
shot=$(session_screenshot unpacked_package)
session_expect_start_picture "$shot"
session_expect_no_warning "$shot"
session_request_close
session_expect_exit 20
