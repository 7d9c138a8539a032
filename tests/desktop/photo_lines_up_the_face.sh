#!/usr/bin/env bash
# A photograph of a face, turned by 15°, is the camera picture. In camera mode the photo icon freezes it and lines the
# face up with the doll: the eyes level and as far apart as hers, under the hairstyle. The next tap lets the live
# picture run again. The screenshots live, photo and resumed stay among the artifacts for a person to look at.
source "$(dirname "$0")/desktop_session.sh"

# Places in view units of the 640 × 480 window: the settings icon on the open panel, the camera icon and Yes on the
# settings overlay, and the photo icon on the panel in camera mode.
readonly SETTINGS=(406 69) CAMERA=(343 69) YES=(264 395) PHOTO=(216 394)
# Pixels that differ by more than this share of the colour range count as changed between two screenshots.
readonly CHANGE_FUZZ=15%

# Number of pixels that differ between two screenshots.
changed_pixels() { compare -metric AE -fuzz "$CHANGE_FUZZ" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

mkdir -p "$ARTIFACTS"
picture="$ARTIFACTS/turned_face.png"
convert "$(dirname "$0")/../data/photos/astronaut.png" -background '#808890' -rotate 15 -gravity center \
    -extent 720x720 -resize 640x640 "$picture"
session_start --camera-picture "$picture"
session_find_window
session_tap_start
session_open_panel || fail "the tool panel did not open"
session_tap "${SETTINGS[@]}"
session_tap "${CAMERA[@]}"
session_tap "${YES[@]}"
# The face models load on a worker thread once camera mode begins; in the sanitized build on a busy machine that takes
# several seconds, and a photo taken before then is not lined up.
sleep 8
live=$(session_screenshot live)
session_geometry
all=$((WIDTH * HEIGHT))

# Taps the photo icon until the screen is, against the live picture, mostly changed (a photo lined up) or nearly
# unchanged (the live picture back); a loaded machine may still be flying the icon in when the first tap comes.
tap_photo_until() {
    local name=$1 wanted=$2 attempt changed
    for attempt in 1 2 3 4 5; do
        session_tap "${PHOTO[@]}"
        sleep 1
        changed=$(changed_pixels "$live" "$(session_screenshot "$name")")
        case "$wanted" in
            most) [ "$changed" -gt $((all / 3)) ] && return 0 ;;
            none) [ "$changed" -lt $((all / 50)) ] && return 0 ;;
        esac
    done
    return 1
}

tap_photo_until photo most || fail "no photo with the face lined up: the screen stayed like the live picture"
tap_photo_until resumed none || fail "the live picture did not come back"
session_expect_running
session_close_and_answer yes
session_expect_exit 20
