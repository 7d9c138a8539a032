#!/usr/bin/env bash
# The game in German, French and Spanish, chosen with LANGUAGE as a desktop does: the settings without a camera, the
# about page and the privacy window of each, and the message of a missing picture pack. The privacy window's title
# is the translated one, and the screenshots (settings-de.png, about-de.png, privacy-de.png, missing-pack-de.png …)
# stay among the artifacts for a person to look at.
source "$(dirname "$0")/desktop_session.sh"

readonly LANGUAGES=(de fr es)
# Places in view units of the 640 × 480 window: the settings icon on the open panel, the about icon on the settings
# overlay and the privacy icon on the about overlay.
readonly SETTINGS=(406 69) ABOUT=(217 69) PRIVACY=(291 347)
# The privacy window's title in each language.
declare -A PRIVACY_TITLE=([de]="„Velmora“ – Datenschutzerklärung" [fr]="Politique de confidentialité de « Velmora »"
    [es]="Política de privacidad de «Velmora»")

# The whole screen, for a window of the game's own beside the main one.
screen_shot() {
    local file="$ARTIFACTS/$1.png"
    import -window root "$file" || fail "screenshot failed"
    echo "$file"
}

privacy_window() { xdotool search --onlyvisible --name "^${PRIVACY_TITLE[$1]}\$" >/dev/null 2>&1; }

lonely="$ARTIFACTS/program-without-pack"
for language in "${LANGUAGES[@]}"; do
    export LANGUAGE=$language
    session_start
    session_find_window
    session_tap_start
    session_open_panel || fail "$language: the tool panel did not open"
    session_tap "${SETTINGS[@]}"
    session_screenshot "settings-$language" >/dev/null
    session_tap "${ABOUT[@]}"
    session_screenshot "about-$language" >/dev/null
    session_tap "${PRIVACY[@]}"
    wait_for 10 privacy_window "$language" || fail "$language: no privacy window titled ${PRIVACY_TITLE[$language]}"
    sleep 1
    screen_shot "privacy-$language" >/dev/null
    session_end

    # A resource folder with the translations but without the picture pack.
    rm -rf "$lonely"
    mkdir -p "$lonely/Velmora_resources"
    cp "$(dirname "$VELMORA_PROGRAM")/velmora" "$lonely/velmora"
    cp -r "$(dirname "$VELMORA_PROGRAM")/Velmora_resources/translations" "$lonely/Velmora_resources/"
    program=$VELMORA_PROGRAM
    VELMORA_PROGRAM="$lonely/velmora"
    session_start
    session_find_window
    sleep 1
    session_screenshot "missing-pack-$language" >/dev/null
    session_end
    VELMORA_PROGRAM=$program
done
