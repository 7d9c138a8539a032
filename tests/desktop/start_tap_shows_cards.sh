#!/usr/bin/env bash
# A tap on the pulsing lips starts play: the doll is dressed and the row of cards, with its orange page arrows,
# comes up at the bottom of the window.
source "$(dirname "$0")/desktop_session.sh"

# The lips pulse on the doll's mouth, a little right of and above the middle of the 640 x 480 window.
readonly LIPS_X=328 LIPS_Y=237
# The left page arrow's column, low in the window.
readonly ARROW_COLUMN="30x200+63+280"

# Number of orange pixels (the arrow's colour) in the arrow column of a screenshot.
orange_pixels()
{
    convert "$1" -crop "$ARROW_COLUMN" +repage \
        -fx 'r > 0.85 && g > 0.3 && g < 0.7 && b < 0.45 ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:
}

arrow_shown() { [ "$(orange_pixels "$(session_screenshot play)")" -gt 40 ]; }

session_start
session_find_window
sleep 1
before=$(session_screenshot start)
[ "$(orange_pixels "$before")" -lt 10 ] || fail "cards are up before the start tap"
session_click "$LIPS_X" "$LIPS_Y"
wait_for 20 arrow_shown || fail "no page arrow after the start tap"
session_expect_running
session_request_close
session_expect_exit 20
