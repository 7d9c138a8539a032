#!/usr/bin/env bash
# A logout's termination signal ends the game within a second, without the exit question, keeping the doll as worn;
# a kill that gives no warning at all, a moment after a choice, still leaves a whole settings file holding it.
source "$(dirname "$0")/desktop_session.sh"

# Two hairstyle cards of the first row, in view units, and the hairstyle each puts on the doll as the settings file
# counts them.
readonly BUN_CARD=(186 405) BUN_HAIRSTYLE=10
readonly RED_CARD=(240 405) RED_HAIRSTYLE=11
# The hand-pointer help owns the first card press and lifts the row for a while; after it the cards stay put.
readonly HELP_SECONDS=10.5
# Shorter than the autosave's check interval (the termination signal has to save the choice itself), and longer.
readonly BEFORE_AUTOSAVE_SECONDS=0.2 AFTER_AUTOSAVE_SECONDS=1.5

settings_file() { echo "$SESSION_DIR/home/.config/Brannock Games/Velmora/Velmora.ini"; }

# The settings file is whole (its section is there) and holds hairstyle $1.
expect_saved_hairstyle()
{
    local file
    file=$(settings_file)
    [ -f "$file" ] || fail "no settings file at $file"
    grep -q '^\[SavedSettings\]' "$file" || fail "the settings file is torn: $(head -c 200 "$file")"
    grep -q "^selected_hairstyle=$1\$" "$file" ||
        fail "the settings file does not hold hairstyle $1: $(grep selected_hairstyle "$file" || echo none)"
}

# Begins play and waits for the help to end.
play_after_help()
{
    session_start
    session_find_window
    session_tap_start
    sleep "$HELP_SECONDS"
}

# Taps the card at ($1, $2) and waits $3 seconds.
choose_hairstyle()
{
    session_geometry
    session_click $(($1 * RATIO)) $(($2 * RATIO))
    sleep "$3"
    session_expect_running
}

play_after_help
choose_hairstyle "${BUN_CARD[@]}" "$BEFORE_AUTOSAVE_SECONDS"
kill -TERM "$SESSION_PID"
session_expect_exit 1
expect_saved_hairstyle "$BUN_HAIRSTYLE"
session_end

play_after_help
choose_hairstyle "${RED_CARD[@]}" "$AFTER_AUTOSAVE_SECONDS"
kill -KILL "$SESSION_PID"
wait "$SESSION_PID" 2>/dev/null || true
SESSION_PID=""
expect_saved_hairstyle "$RED_HAIRSTYLE"
