#!/usr/bin/env bash
# A photograph of a face, turned by 15°, is the camera picture. In camera mode the live picture first shows it as
# filmed, then, once the face is followed, lines the face up with the doll: the eyes level and as far apart as hers,
# under the hairstyle. The photo icon freezes it lined up; the next tap lets the live picture run again, lined up once
# more. The screenshots camera_on, live, photo and resumed stay among the artifacts for a person to look at.
source "$(dirname "$0")/desktop_session.sh"

# The photo icon on the panel in camera mode, in view units of the 640 × 480 window.
readonly PHOTO=(216 394)


mkdir -p "$ARTIFACTS"
picture="$ARTIFACTS/turned_face.png"
# Her eyes (225.5, 102 in the photograph) come to the middle, at 1.8 times the size: as large as a child's face a
# little way from a webcam, which the tracker's small copy still finds.
convert "$(dirname "$0")/../data/photos/astronaut.png" -background '#808890' -virtual-pixel background \
    -define distort:viewport=640x480+0+0 -distort SRT "225.5,102 1.8 15 320,200" "$picture"
# The face models load on the tracker's thread once the camera films; in the sanitized build on a busy machine that
# takes several seconds, and until then the picture shows as filmed.
session_film_in_camera_mode "$picture"

wait_for 30 lined_up live || fail "the live picture never lined the face up"
# The photo icon is a red ring while the live picture runs and a blue camera while a photo is shown.
photo_icon_red() { [ "$(session_patch_share "$(session_screenshot "$1")" 'r > 0.6 && g < 0.4 && b < 0.4' \
    $((PHOTO[0] - 16)) $((PHOTO[1] - 16)) 32 32)" -gt 10 ]; }
# Taps the photo icon until a photo is shown; a loaded machine may still be flying the icon in when the first tap
# comes.
tap_photo() {
    local name=$1 attempt
    for attempt in 1 2 3 4 5; do
        session_tap "${PHOTO[@]}"
        wait_for 5 eval '! photo_icon_red "$name"' && return 0
    done
    return 1
}
tap_photo photo || fail "the photo icon took no tap"
lined_up photo || fail "the photo did not keep the face lined up"
session_tap "${PHOTO[@]}"
wait_for 30 lined_up resumed || fail "the live picture did not come back lined up"
session_expect_running
session_close_and_answer yes
session_expect_exit 20
