#!/usr/bin/env bash
# The window survives whatever the player does with the mouse and the keyboard on the start screen: clicks and
# double clicks anywhere, drags that end outside the window, keys the game ignores and the full-screen key twice.
source "$(dirname "$0")/desktop_session.sh"

session_start
session_find_window
for point in "0 0" "639 479" "320 240" "600 20" "20 460"; do
    session_click $point
    session_double_click $point
done
session_drag 320 240 900 700
session_drag 10 10 -200 -200
session_drag 320 240 320 250
for key in a Tab space BackSpace Delete F1 Up Return Return; do
    session_key "$key"
done
session_expect_running
session_expect_painted "$(session_screenshot after_storm)"
session_close_and_answer yes
session_expect_exit 20
