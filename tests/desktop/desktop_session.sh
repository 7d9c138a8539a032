#!/usr/bin/env bash
# Drives the real program under Xvfb the way a person would: start it, find its window, look at it, click it, press
# keys, ask it to close, and check how it ended. A desktop test sources this file and calls the session_ functions.
#
# Environment (set by ctest): VELMORA_PROGRAM (the game), VELMORA_CLOSE_REQUEST (the WM close tool),
# VELMORA_DESKTOP_ARTIFACTS (where screenshots and logs stay for a person to look at).
set -euo pipefail

readonly SESSION_SCREEN_WIDTH=1280
readonly SESSION_SCREEN_HEIGHT=1024
readonly SESSION_WAIT_STEP=0.1
# Longer than the game's tap window (500 ms), within which a second press is taken for a bounce and dropped.
readonly SESSION_TAP_WINDOW_S=0.6
# The game's window in view units; under QT_SCALE_FACTOR=2 it covers twice as many screen pixels each way.
readonly SESSION_VIEW_WIDTH=640
readonly SESSION_VIEW_HEIGHT=480

# Places on the start screen and the play screen, in view units of the 640 x 480 window.
# The lips pulse on the doll's mouth, a little right of and above the middle.
readonly SESSION_LIPS_X=328 SESSION_LIPS_Y=237
# The left page arrow's column, low in the window: left, top, width, height.
readonly SESSION_ARROW_COLUMN=(63 280 30 200)
# The warning callout's left outline, half-way down, where a shown callout draws a dark line. Its right outline is
# not looked at: the start picture's lips stand there until the pulse places them.
readonly SESSION_CALLOUT_EDGE_X=200 SESSION_CALLOUT_EDGE_Y=234
# The exit question's answer icons: the green tick of Yes and the red cross of No, centre and a patch of each
# (left, top, width, height) that is mostly their colour while the question is up.
readonly SESSION_EXIT_YES_X=284 SESSION_EXIT_YES_Y=304 SESSION_EXIT_YES_PATCH=(272 296 24 16)
readonly SESSION_EXIT_NO_X=347 SESSION_EXIT_NO_Y=304 SESSION_EXIT_NO_PATCH=(340 298 16 12)

SESSION_DIR=""
SESSION_PID=""
XVFB_PID=""
WINDOW=""
ARTIFACTS="${VELMORA_DESKTOP_ARTIFACTS:-$(pwd)/desktop-artifacts}"

fail()
{
    echo "FAIL: $*" >&2
    if [ -n "$SESSION_DIR" ] && [ -f "$SESSION_DIR/program.log" ]; then
        echo "--- program output ---" >&2
        tail -n 50 "$SESSION_DIR/program.log" >&2
    fi
    exit 1
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for()
{
    local seconds=$1
    shift
    local steps
    steps=$(awk -v s="$seconds" -v d="$SESSION_WAIT_STEP" 'BEGIN { print int(s / d) }')
    for ((i = 0; i < steps; i++)); do
        "$@" && return 0
        sleep "$SESSION_WAIT_STEP"
    done
    return 1
}

# Starts a private X server on a free display and exports DISPLAY; false when it does not take a client in time.
# Servers of other tests start and stop beside ours, so a display it picked can be gone again: the caller retries.
start_xvfb()
{
    rm -f "$SESSION_DIR/display"
    # -displayfd lets the server pick a free display itself and tell us which once it accepts clients. -noreset
    # keeps it from resetting whenever its last client leaves (our probes come and go), since a client that
    # connects during such a reset is refused.
    Xvfb -displayfd 3 -screen 0 "${SESSION_SCREEN_WIDTH}x${SESSION_SCREEN_HEIGHT}x24" -nolisten tcp -noreset \
        3>"$SESSION_DIR/display" 2>>"$SESSION_DIR/xvfb.log" &
    XVFB_PID=$!
    if wait_for 15 test -s "$SESSION_DIR/display"; then
        export DISPLAY=":$(tr -d '[:space:]' <"$SESSION_DIR/display")"
        wait_for 5 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    return 1
}

# Starts a private X server on a free display and the program on it, with a private home so the player's real
# settings are never touched. Extra arguments are passed to the program.
session_start()
{
    [ -x "${VELMORA_PROGRAM:-}" ] || fail "VELMORA_PROGRAM is not an executable: ${VELMORA_PROGRAM:-unset}"
    mkdir -p "$ARTIFACTS"
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desktop.XXXXXX")
    trap session_end EXIT
    local attempt
    for attempt in 1 2 3; do
        start_xvfb && break
        [ "$attempt" -lt 3 ] || fail "Xvfb did not start: $(tail -n 5 "$SESSION_DIR/xvfb.log" 2>/dev/null)"
    done
    mkdir -p "$SESSION_DIR/home"
    # Qt and the X libraries keep caches for the life of the process; leak reports would only show theirs.
    HOME="$SESSION_DIR/home" XDG_CONFIG_HOME="$SESSION_DIR/home/.config" XDG_DATA_HOME="$SESSION_DIR/home/.local" \
        QT_QPA_PLATFORM=xcb \
        "$VELMORA_PROGRAM" "$@" >"$SESSION_DIR/program.log" 2>&1 &
    SESSION_PID=$!
}

session_running() { kill -0 "$SESSION_PID" 2>/dev/null; }

session_expect_running() { session_running || fail "the program is no longer running"; }

# Sets WINDOW to the game's window: the mapped one titled "Velmora". The toolkit also makes an unmapped 1 × 1 window
# of that title, which some starts list first.
find_window() { WINDOW=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1) && [ -n "$WINDOW" ]; }

# True once the window's area shows more than one colour: its first paint has reached the screen.
window_painted()
{
    session_geometry
    [ "$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage png:- | convert - -format '%k' info:)" -gt 1 ]
}

# Waits until the game's window is up and has painted, so that what a test looks at is the game's own picture.
session_find_window()
{
    wait_for 40 find_window || fail "no window titled Velmora appeared"
    # The sanitized game decodes its start pictures before the first paint; on a busy machine that takes a while.
    wait_for 30 window_painted || fail "the window was never painted"
}

# Sets X, Y, WIDTH and HEIGHT to the window's place and size on the screen, and RATIO to its screen pixels per view
# unit.
session_geometry()
{
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    RATIO=$((WIDTH / SESSION_VIEW_WIDTH))
    [ "$RATIO" -ge 1 ] || RATIO=1
}

# The crop geometry (WxH+X+Y in screen pixels) of the window's area LEFT TOP WIDTH HEIGHT given in view units.
session_view_crop()
{
    session_geometry
    echo "$(($3 * RATIO))x$(($4 * RATIO))+$(($1 * RATIO))+$(($2 * RATIO))"
}

session_expect_size()
{
    session_geometry
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] || fail "window is ${WIDTH}x${HEIGHT}, expected ${1}x${2}"
}

session_expect_centred()
{
    session_geometry
    local x=$(((SESSION_SCREEN_WIDTH - WIDTH) / 2)) y=$(((SESSION_SCREEN_HEIGHT - HEIGHT) / 2))
    [ "$X" -eq "$x" ] && [ "$Y" -eq "$y" ] || fail "window at ${X},${Y}, expected ${x},${y} (centred)"
}

# Takes a screenshot of the window's area, keeps it as $ARTIFACTS/$1.png and prints that path.
session_screenshot()
{
    local file="$ARTIFACTS/$1.png"
    session_geometry
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file" || fail "screenshot failed"
    echo "$file"
}

# The colour at (x, y) of a screenshot as RRGGBB.
session_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# A screenshot shows something: more than one colour.
session_expect_not_blank()
{
    local colours
    colours=$(convert "$1" -format '%k' info:)
    [ "$colours" -gt 1 ] || fail "screenshot $1 is blank (one colour: $(session_pixel "$1" 0 0))"
}

# The window is painted by the game, not left as the bare black of an unpainted X window.
session_expect_painted()
{
    local mean
    mean=$(convert "$1" -colorspace Gray -format '%[fx:int(mean * 100)]' info:)
    [ "$mean" -gt 5 ] || fail "screenshot $1 shows an unpainted window"
}

# Brightness 0-255 of a screenshot pixel.
session_brightness() { convert "$1" -format "%[fx:int(255*p{$2,$3}.intensity)]" info:; }

# The game paints its window to every corner: none is left as the bare black of an unpainted X window.
session_expect_filled()
{
    local right=$((WIDTH - 1)) bottom=$((HEIGHT - 1)) corner
    for corner in "0 0" "$right 0" "0 $bottom" "$right $bottom"; do
        # shellcheck disable=SC2086 # a corner is two numbers
        [ "$(session_brightness "$1" $corner)" -gt 32 ] || fail "screenshot $1 is unpainted at corner $corner"
    done
}

# The start picture's glossy lips stand in the middle of the window: most pixels at their centre are a deep pink,
# however far the pulse has shrunk them (measured 65 to 79 per cent).
session_expect_start_picture()
{
    local pink
    pink=$(convert "$1" -crop "$(session_view_crop 316 232 24 12)" +repage \
        -fx 'r > 0.8 && g < 0.55 ? 1 : 0' -format '%[fx:int(mean * 100)]' info:)
    [ "$pink" -gt 40 ] || fail "no start picture in the middle of $1 (${pink}% deep pink)"
}

# No warning callout is up: where its left outline would run, the screenshot is light.
session_expect_no_warning()
{
    session_geometry
    local x=$((SESSION_CALLOUT_EDGE_X * RATIO)) y=$((SESSION_CALLOUT_EDGE_Y * RATIO))
    [ "$(session_brightness "$1" "$x" "$y")" -gt 192 ] || fail "a callout outline at $x,$y of $1: a warning is up"
}

# Number of orange pixels (the page arrow's colour) in the left arrow's column of a screenshot.
session_orange_pixels()
{
    convert "$1" -crop "$(session_view_crop "${SESSION_ARROW_COLUMN[@]}")" +repage \
        -fx 'r > 0.85 && g > 0.3 && g < 0.7 && b < 0.45 ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:
}

# The row of cards is up: its left page arrow shows. Keeps the screenshot as $ARTIFACTS/play.png.
session_cards_shown() { [ "$(session_orange_pixels "$(session_screenshot play)")" -gt $((40 * RATIO * RATIO)) ]; }

# Taps the pulsing lips and waits until play has begun.
session_tap_start()
{
    session_geometry
    session_click $((SESSION_LIPS_X * RATIO)) $((SESSION_LIPS_Y * RATIO))
    wait_for 20 session_cards_shown || fail "no page arrow after the start tap"
}

# Percentage of a screenshot's patch (view units) whose pixels pass an ImageMagick -fx colour test.
session_patch_share()
{
    local file=$1 expression=$2
    shift 2
    convert "$file" -crop "$(session_view_crop "$@")" +repage -fx "$expression ? 1 : 0" \
        -format '%[fx:int(mean * 100)]' info:
}

# The exit question is up: its green Yes tick and red No cross stand where they belong.
session_exit_question_shown()
{
    local shot
    shot=$(session_screenshot exit_question)
    [ "$(session_patch_share "$shot" 'g > 0.6 && r < 0.5' "${SESSION_EXIT_YES_PATCH[@]}")" -gt 25 ] &&
        [ "$(session_patch_share "$shot" 'r > 0.7 && g < 0.4' "${SESSION_EXIT_NO_PATCH[@]}")" -gt 10 ]
}

# Asks the window to close during play and answers the exit question that comes up: yes or no.
session_close_and_answer()
{
    session_request_close
    wait_for 10 session_exit_question_shown || fail "a close request during play did not ask the exit question"
    # The game drops a press that follows the last one within its tap window, as a finger's bounce.
    sleep "$SESSION_TAP_WINDOW_S"
    session_geometry
    case "$1" in
        yes) session_click $((SESSION_EXIT_YES_X * RATIO)) $((SESSION_EXIT_YES_Y * RATIO)) ;;
        no) session_click $((SESSION_EXIT_NO_X * RATIO)) $((SESSION_EXIT_NO_Y * RATIO)) ;;
        *) fail "session_close_and_answer: answer yes or no, not '$1'" ;;
    esac
}

# Clicks at (x, y) of the window's drawing area.
session_click()
{
    session_geometry
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

# Double-clicks at (x, y) of the window's drawing area.
session_double_click()
{
    session_geometry
    xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat 2 --delay 80 1
}

# Presses at (x1, y1) of the drawing area, moves to (x2, y2) in steps and releases there; the end may lie outside
# the window (negative or beyond its size).
session_drag()
{
    session_geometry
    local x1=$((X + $1)) y1=$((Y + $2)) x2=$((X + $3)) y2=$((Y + $4))
    xdotool mousemove "$x1" "$y1" mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
    done
    xdotool mouseup 1
}

# Presses and releases a key (xdotool names: Escape, Return, ...) with the window focused.
session_key()
{
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    xdotool key "$1"
}

# Asks the window to close as a window manager's close button would.
session_request_close() { "$VELMORA_CLOSE_REQUEST" "$WINDOW" || fail "the close request could not be sent"; }

# Waits up to $1 seconds for the program to end and checks it ended cleanly.
session_expect_exit()
{
    wait_for "$1" bash -c "! kill -0 $SESSION_PID 2>/dev/null" || fail "the program did not end within $1 s"
    local status=0
    wait "$SESSION_PID" || status=$?
    SESSION_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    ! grep -q -E 'runtime error|AddressSanitizer' "$SESSION_DIR/program.log" || fail "sanitizer report"
}

session_end()
{
    if [ -n "$SESSION_PID" ] && kill -0 "$SESSION_PID" 2>/dev/null; then
        kill "$SESSION_PID" 2>/dev/null || true
        wait "$SESSION_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "$SESSION_DIR" ]; then
        cp "$SESSION_DIR/program.log" "$ARTIFACTS/" 2>/dev/null || true
        rm -rf "$SESSION_DIR"
    fi
    # A test may start another session after this one.
    SESSION_PID="" XVFB_PID="" SESSION_DIR=""
}

# The tools icon, in view units of the 640 × 480 window, and its settings icon's purple ring once the panel is open,
# as a patch (left, top, width, height) around it.
readonly SESSION_TOOLS=(407 208)
readonly SESSION_SETTINGS_PATCH=(394 57 24 24)

# A tap at X Y in view units, then a second for the game to answer it.
session_tap()
{
    session_geometry
    session_click $(($1 * RATIO)) $(($2 * RATIO))
    sleep 1
}

# True while the tool panel is open: its settings icon is out.
session_panel_open()
{
    [ "$(session_patch_share "$(session_screenshot panel)" 'b > 0.6 && g < 0.5' "${SESSION_SETTINGS_PATCH[@]}")" -gt 20 ]
}

# Opens the tool panel; the tools icon takes no taps while the hand-pointer help plays after the start.
session_open_panel()
{
    local attempt
    for attempt in $(seq 30); do
        session_tap "${SESSION_TOOLS[@]}"
        session_panel_open && return 0
    done
    return 1
}

# Pixels that differ by more than this share of the colour range count as changed between two screenshots.
readonly SESSION_CHANGE_FUZZ=15%
# Number of pixels that differ between two screenshots.
changed_pixels() { compare -metric AE -fuzz "$SESSION_CHANGE_FUZZ" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

# The settings overlay's icons in view units: the settings icon on the open panel, the camera icon and the Yes tick.
# The tick's patch (left, top, width, height) is mostly green while the overlay is up; the camera icon's is mostly
# blue while the camera films and grey, crossed out, while it does not.
readonly SESSION_SETTINGS_ICON=(406 69) SESSION_CAMERA_ICON=(343 69) SESSION_SETTINGS_YES=(264 395)
readonly SESSION_SETTINGS_YES_PATCH=(258 391 12 8) SESSION_CAMERA_PATCH=(331 57 24 24)

settings_shown()
{
    [ "$(session_patch_share "$(session_screenshot settings)" 'g > 0.6 && r < 0.5' "${SESSION_SETTINGS_YES_PATCH[@]}")" -gt 15 ]
}
settings_closed() { ! settings_shown; }
camera_filming()
{
    [ "$(session_patch_share "$(session_screenshot settings)" 'b > 0.6 && r < 0.5' "${SESSION_CAMERA_PATCH[@]}")" -gt 25 ]
}

# Taps at $2 $3 (view units) until the check $1 holds, waiting a while for each tap to be answered; false when five
# taps did not make it hold. A tap that toggles is only repeated once its answer has had time to show.
session_tap_until()
{
    local check=$1 attempt
    shift
    for attempt in 1 2 3 4 5; do
        session_tap "$@"
        wait_for 10 "$check" && return 0
    done
    return 1
}

# Starts the program filming the picture $1, begins play and turns camera mode on from the settings overlay of the
# 640 × 480 window (the settings icon on the open panel, then the camera icon and Yes). The screenshot "camera_on"
# then shows the first live picture; the tracker may already be lining the face up by then.
session_film_in_camera_mode()
{
    session_start --camera-picture "$1"
    session_find_window
    session_tap_start
    session_open_panel || fail "the tool panel did not open"
    # A loaded machine may still be flying an overlay in when a tap comes: each tap is repeated until it took.
    session_tap_until settings_shown "${SESSION_SETTINGS_ICON[@]}" || fail "the settings overlay did not open"
    session_tap_until camera_filming "${SESSION_CAMERA_ICON[@]}" || fail "the camera icon did not turn the camera on"
    session_tap_until settings_closed "${SESSION_SETTINGS_YES[@]}" || fail "Yes did not close the settings overlay"
    session_screenshot camera_on >/dev/null
}

# Filmed as it comes, the camera picture fills the view. The test films show a face larger than the doll's, so
# lining it up with her shrinks the picture and leaves the bare black of the empty view around it: more than this
# share of the view, in per cent (as filmed 2-5 %, lined up 45-62 %).
readonly SESSION_LINED_UP_BLACK=20
# The screenshot NAME shows the face lined up with the doll.
lined_up()
{
    [ "$(convert "$(session_screenshot "$1")" -fx 'r + g + b == 0 ? 1 : 0' -format '%[fx:int(mean * 100)]' info:)" \
        -gt "$SESSION_LINED_UP_BLACK" ]
}
