#!/usr/bin/env bash
# An animated picture of a face that slides, turns and grows and shrinks is the camera picture. In camera mode the
# live picture follows the face and keeps its eyes on the doll's eyes, under the hairstyle, whatever the face does.
# The screenshots moment1, moment2 and moment3, taken a moment apart, stay among the artifacts for a person to look at.
source "$(dirname "$0")/desktop_session.sh"

# A slow film: the sanitized build's tracker takes a good part of a second for a frame on a busy machine, and each
# pose stands a second, long enough for it to catch up.
readonly FRAMES=24 FRAME_CENTISECONDS=100

mkdir -p "$ARTIFACTS"
film="$ARTIFACTS/film"
mkdir -p "$film"
# The face's eyes (225.5, 102 in the photograph) go round a small loop at twice the photograph's size, turning by up
# to 15° either way and growing and shrinking by up to 10 %.
for ((i = 0; i < FRAMES; i++)); do
    pose=$(awk -v i="$i" -v n="$FRAMES" 'BEGIN { t = 6.2831853 * i / n;
        printf "%.1f,%.1f %.3f %.2f", 320 + 50 * sin(t), 200 + 20 * sin(2 * t), 2 * (1 + 0.1 * sin(t + 1)),
            15 * sin(2 * t + 0.5) }')
    read -r place scale angle <<<"$pose"
    convert "$(dirname "$0")/../data/photos/astronaut.png" -background '#595959' -virtual-pixel background \
        -define distort:viewport=640x480+0+0 -distort SRT "225.5,102 $scale $angle $place" \
        "$film/$(printf 'frame%02d.png' "$i")"
done
picture="$ARTIFACTS/moving_face.gif"
convert -delay "$FRAME_CENTISECONDS" -loop 0 "$film"/frame*.png "$picture"

session_film_in_camera_mode "$picture"
# The models load on the tracker's thread first; the face is then found and the picture eases onto the doll.
wait_for 40 lined_up moment1 || fail "the live picture never lined the face up"
for moment in moment1 moment2 moment3; do
    sleep 3.3
    session_screenshot "$moment" >/dev/null
done
[ "$(changed_pixels "$ARTIFACTS/moment1.png" "$ARTIFACTS/moment3.png")" -gt 0 ] || fail "the picture stood still"
session_expect_running
session_close_and_answer yes
session_expect_exit 20
