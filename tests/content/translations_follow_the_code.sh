#!/usr/bin/env bash
# The translation files hold exactly the texts the code marks for translation: lupdate run over the code changes
# none of them. A text marked in the code but missing from a file would be shown in English, and lupdate adds it as
# unfinished; a text the code no longer has would be dropped.
# Environment (set by ctest): VELMORA_LUPDATE, VELMORA_SOURCE_DIR.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-lupdate.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$VELMORA_SOURCE_DIR"/translations/*.ts "$work"/
"$VELMORA_LUPDATE" -silent "$VELMORA_SOURCE_DIR/src" -locations none -no-obsolete -ts "$work"/*.ts
status=0
for ts in "$VELMORA_SOURCE_DIR"/translations/*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")"; then
        echo "$(basename "$ts") does not follow the code: bring it up to date with" \
            "'cmake --build <build folder> --target update_translations' and translate what is new" >&2
        status=1
    fi
done
exit "$status"
