#!/usr/bin/env bash
# With its picture pack beside it the game opens centred and shows no warning callout.
source "$(dirname "$0")/desktop_session.sh"

pack=$(dirname "$VELMORA_PROGRAM")/Velmora_resources/main.0000001.com.brannockgames.velmora.obb
[ -f "$pack" ] || fail "no picture pack beside the program: $pack (build the content first)"

session_start
session_find_window
session_expect_size 640 480
session_expect_centred
sleep 1
shot=$(session_screenshot started)
session_expect_not_blank "$shot"
session_expect_no_warning "$shot"
session_request_close
session_expect_exit 20
