#!/usr/bin/env bash
# With its picture pack beside it the game opens centred and shows no warning callout.
source "$(dirname "$0")/desktop_session.sh"

# The callout's left outline, half-way down, where a shown callout draws a dark line. Its right outline is not
# checked: the start picture's lips stand there until the pulse places them.
readonly EDGE_Y=234 LEFT_EDGE_X=200

pack=$(dirname "$VELMORA_PROGRAM")/Velmora_resources/main.0000001.com.brannockgames.velmora.obb
[ -f "$pack" ] || fail "no picture pack beside the program: $pack (build the content first)"

# Brightness 0-255 of a screenshot pixel.
brightness() { convert "$1" -format "%[fx:int(255*p{$2,$3}.intensity)]" info:; }
no_outline_at() { [ "$(brightness "$1" "$2" "$EDGE_Y")" -gt 192 ] || fail "a callout outline at x=$2: a warning is up"; }

session_start
session_find_window
session_expect_size 640 480
session_expect_centred
sleep 1
shot=$(session_screenshot started)
session_expect_not_blank "$shot"
no_outline_at "$shot" "$LEFT_EDGE_X"
session_request_close
session_expect_exit 20
