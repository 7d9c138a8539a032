#!/usr/bin/env bash
# At two screen pixels per view unit (QT_SCALE_FACTOR=2) the game fills its doubled window and draws the doll at the
# screen's resolution: its edges are as sharp in screen pixels as at one pixel per unit, not those of a half-size
# picture stretched smoothly, nor blown up pixel by pixel.
source "$(dirname "$0")/desktop_session.sh"

# The doll's eyes and brows on the play screen, in view units: left, top, width, height.
readonly FACE=(270 130 120 80)
# Neighbouring pixels further apart than this share of full brightness make a hard step.
readonly STEP_THRESHOLD=25%
# At ratio 2 the face is twice as long in screen pixels, so a sharp picture has twice the hard steps of ratio 1; a
# smoothly stretched one about half of that or less (measured 0.4 to 0.7 times ratio 1's count).
readonly LEAST_STEPS_PER_UNIT_STEP=1.5
# A picture blown up pixel by pixel is made of 2 x 2 blocks of one colour: it differs from itself halved and blown
# up again by nothing. The doll drawn at the screen's resolution differs by about 0.02.
readonly LEAST_BLOCK_DIFFERENCE=0.005

face() { convert "$1" -crop "$(session_view_crop "${FACE[@]}")" +repage -colorspace Gray png:-; }

# Neighbouring pixels across the face, side by side, that differ by more than STEP_THRESHOLD.
hard_steps()
{
    face "$1" | convert - \( +clone -roll +1+0 \) -compose difference -composite -threshold "$STEP_THRESHOLD" \
        -format '%[fx:int(mean * w * h)]' info:
}

# How much the face differs from itself halved and blown up again pixel by pixel.
block_difference()
{
    face "$1" | convert - \( +clone -filter box -resize 50% -scale 200% \) -compose difference -composite \
        -format '%[fx:mean]' info:
}

# The play screen at one pixel per unit, kept as $ARTIFACTS/play_ratio1.png. Run in this shell, not in a command
# substitution: the session's display and programs belong to it.
session_start
session_find_window
session_tap_start
single=$(session_screenshot play_ratio1)
single_steps=$(hard_steps "$single")
session_end

export QT_SCALE_FACTOR=2
session_start
session_find_window
session_expect_size $((2 * SESSION_VIEW_WIDTH)) $((2 * SESSION_VIEW_HEIGHT))
start=$(session_screenshot start_ratio2)
session_expect_filled "$start"
session_expect_start_picture "$start"
session_expect_no_warning "$start"
session_tap_start
double=$(session_screenshot play_ratio2)
session_expect_filled "$double"

double_steps=$(hard_steps "$double")
echo "hard steps across the doll's face: $single_steps at ratio 1, $double_steps at ratio 2"
awk -v one="$single_steps" -v two="$double_steps" -v least="$LEAST_STEPS_PER_UNIT_STEP" \
    'BEGIN { exit !(two >= least * one) }' \
    || fail "the doll is blurred at ratio 2: $double_steps hard steps, under $LEAST_STEPS_PER_UNIT_STEP x $single_steps"
difference=$(block_difference "$double")
echo "difference of the face from its 2 x 2 blocks at ratio 2: $difference"
awk -v d="$difference" -v least="$LEAST_BLOCK_DIFFERENCE" 'BEGIN { exit !(d >= least) }' \
    || fail "the doll at ratio 2 is a picture of half the size blown up pixel by pixel"
session_expect_running
