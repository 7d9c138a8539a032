#!/usr/bin/env bash
# The window opens centred at 640 × 480, shows something, survives a click, and a close request during play asks
# the exit question: No brings play back, Yes closes.
source "$(dirname "$0")/desktop_session.sh"

session_start
session_find_window
session_expect_size 640 480
session_expect_centred
session_expect_not_blank "$(session_screenshot opened)"
session_click 320 240
session_click 5 5
session_expect_running
session_close_and_answer no
wait_for 10 session_cards_shown || fail "No did not bring play back"
session_expect_running
session_close_and_answer yes
session_expect_exit 20
