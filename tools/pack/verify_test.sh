#!/usr/bin/env bash
# velmora-pack end to end: a good pack builds reproducibly and verifies; broken packs and broken input are
# rejected with one line naming the file, and leave no output behind.
set -u
tool=$1
work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

# A 2 x 2 pink PNG, small enough to live in this script.
png_base64='iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR42mP479DwH4QZYAwAYkoK+WanbWEAAAAASUVORK5CYII='

rm -rf "$work"
mkdir -p "$work/pictures" "$work/out"
echo "$png_base64" | base64 -d > "$work/pictures/pink.png"
cp "$work/pictures/pink.png" "$work/pictures/Pink_2.png"
echo "not a picture" > "$work/pictures/notes.txt"

"$tool" build "$work/pictures" "$work/good.obb" > /dev/null || fail "build of good pictures failed"
"$tool" build "$work/pictures" "$work/again.obb" > /dev/null || fail "second build failed"
cmp -s "$work/good.obb" "$work/again.obb" || fail "two builds of the same pictures differ"
"$tool" verify "$work/good.obb" > /dev/null || fail "verify rejected a good pack"
[ "$("$tool" list "$work/good.obb" | cut -f1 | tr '\n' ' ')" = "Pink_2 pink " ] || fail "entries not sorted by name bytes"

# expect_rejected LABEL PACK-OR-EMPTY COMMAND...: the command fails with one line naming the file.
expect_rejected() {
  local label=$1 file=$2; shift 2
  local message
  message=$("$tool" "$@" 2>&1 >/dev/null) && fail "$label: accepted"
  [ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "$label: message is not one line: $message"
  [[ $message == *"$file"* ]] || fail "$label: message does not name $file: $message"
  echo "$label: $message"
}

size=$(stat -c %s "$work/good.obb")
head -c $((size - 10)) "$work/good.obb" > "$work/truncated.obb"
expect_rejected "truncated pack" "truncated.obb" verify "$work/truncated.obb"

payload=$(stat -c %s "$work/pictures/pink.png")
offsets=$(printf '5000\r\n%d\r\n' "$payload")
names=$(printf 'pink\r\n')
{ printf '%09d%09d' "${#offsets}" "${#names}"; printf '%s%s' "$offsets" "$names"; cat "$work/pictures/pink.png"; } \
  > "$work/offset_past_end.obb"
expect_rejected "offset past the end" "offset_past_end.obb" verify "$work/offset_past_end.obb"
expect_rejected "missing pack" "nothing.obb" verify "$work/nothing.obb"

# Broken input leaves no output file, not even a temporary one.
cp "$work/pictures/notes.txt" "$work/pictures/broken.png"
expect_rejected "undecodable picture" "broken.png" build "$work/pictures" "$work/out/pack.obb"
expect_rejected "extract from a truncated pack" "truncated.obb" extract "$work/truncated.obb" "$work/out"
expect_rejected "sheet of a truncated pack" "truncated.obb" sheet "$work/truncated.obb" "$work/out/sheet.png"
[ -z "$(ls -A "$work/out")" ] || fail "a failed command left files behind: $(ls -A "$work/out")"
echo "PASS"
