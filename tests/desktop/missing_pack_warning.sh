#!/usr/bin/env bash
# Without its picture pack the game opens centred, says so in the callout, lets the message fade after its
# 5.9 seconds and still closes when asked. The program runs from a folder of its own with no resources beside it.
source "$(dirname "$0")/desktop_session.sh"

# Inside the callout's body, clear of its text and its rounded corners.
readonly CALLOUT_X=320 CALLOUT_Y=135
readonly FORM_COLOUR=fff0f3

lonely="$ARTIFACTS/program-without-pack"
rm -rf "$lonely"
mkdir -p "$lonely"
cp "$VELMORA_PROGRAM" "$lonely/velmora"
VELMORA_PROGRAM="$lonely/velmora"

# Screenshot colours come as upper-case RRGGBB.
colour_at() { session_pixel "$1" "$CALLOUT_X" "$CALLOUT_Y" | tr '[:upper:]' '[:lower:]'; }
callout_colour() { colour_at "$(session_screenshot "$1")"; }
callout_gone() { [ "$(callout_colour faded)" = "$FORM_COLOUR" ]; }

session_start
session_find_window
session_expect_size 640 480
session_expect_centred

shot=$(session_screenshot warning)
[ "$(colour_at "$shot")" = ffffff ] || fail "no callout in the middle of the window"
# The message's two lines are dark text across the callout's middle.
text_colours=$(convert "$shot" -crop 220x40+210+220 +repage -threshold 50% -format '%k' info:)
[ "$text_colours" -gt 1 ] || fail "the callout shows no text"

wait_for 15 callout_gone || fail "the warning did not fade away"
session_expect_running
session_request_close
session_expect_exit 20
