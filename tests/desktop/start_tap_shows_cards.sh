#!/usr/bin/env bash
# A tap on the pulsing lips starts play: the doll is dressed and the row of cards, with its orange page arrows,
# comes up at the bottom of the window.
source "$(dirname "$0")/desktop_session.sh"

session_start
session_find_window
sleep 1
before=$(session_screenshot start)
[ "$(session_orange_pixels "$before")" -lt 10 ] || fail "cards are up before the start tap"
session_tap_start
session_expect_running
session_close_and_answer yes
session_expect_exit 20
