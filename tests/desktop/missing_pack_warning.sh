#!/usr/bin/env bash
# Without its picture pack the game opens centred and says so for good: long after the start, the callout still
# tells a grown-up what is wrong and where the game looked for the pack, the reader's reason is on standard error,
# and the game still closes when asked. The program runs from a folder of its own with no resources beside it.
source "$(dirname "$0")/desktop_session.sh"

# Inside the callout's body above its text, clear of the rounded corners, and the band where its lines stand.
readonly CALLOUT_X=320 CALLOUT_Y=110
readonly TEXT_AREA=560x140+40+170
readonly LONG_AFTER_THE_START=10
readonly TEXT_LINES_AT_LEAST=5

lonely="$ARTIFACTS/program-without-pack"
rm -rf "$lonely"
mkdir -p "$lonely"
cp "$VELMORA_PROGRAM" "$lonely/velmora"
VELMORA_PROGRAM="$lonely/velmora"
pack="$lonely/Velmora_resources/main.0000001.com.brannockgames.velmora.obb"

# Screenshot colours come as upper-case RRGGBB.
colour_at() { session_pixel "$1" "$CALLOUT_X" "$CALLOUT_Y" | tr '[:upper:]' '[:lower:]'; }
# Runs of rows in the text band that hold dark pixels: one run per line of text.
text_lines()
{
    convert "$1" -crop "$TEXT_AREA" +repage -colorspace Gray -threshold 50% -negate -scale '1x!' -depth 8 gray:- |
        od -An -tu1 -v | tr -s ' ' '\n' |
        awk 'NF { dark = $1 > 0; if (dark && !before) runs++; before = dark } END { print runs + 0 }'
}

session_start
session_find_window
session_expect_size 640 480
session_expect_centred

shot=$(session_screenshot warning)
[ "$(colour_at "$shot")" = ffffff ] || fail "no callout in the middle of the window"

sleep "$LONG_AFTER_THE_START"
shot=$(session_screenshot warning-after-10s)
[ "$(colour_at "$shot")" = ffffff ] || fail "the message is gone after ${LONG_AFTER_THE_START} s"
lines=$(text_lines "$shot")
[ "$lines" -ge "$TEXT_LINES_AT_LEAST" ] || fail "the message shows $lines lines of text, expected the pack's path too"
grep -qF "velmora: expansion pack $pack: no such file" "$SESSION_DIR/program.log" ||
    fail "standard error does not name the pack and the reason"

session_expect_running
session_request_close
session_expect_exit 20
