#!/usr/bin/env bash
# The game in a real window under Xvfb, driven through X as a player would:
# the first door's "Enter code" clicked, its code typed, Escape pressed. The
# saves and the log show that each event reached the game, and the last frame
# that the window drew it.
#
#   window_smoke.sh ZORVANE ASSETS_DIR PNG_COMPARE
set -euo pipefail
bin=$1 assets=$2 png_compare=$3

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if [ -z "${ZV_UNDER_XVFB:-}" ]; then
  exec env ZV_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 720x1280x24" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Mesa's software GL driver leaks a few bytes and is unloaded before the leak
# check, so a sanitizer build could neither name nor suppress them.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

width=540 height=960
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- game log"
  cat "$work/game.log"
  exit 1
}

# Where the "Enter code" button's centre is in the window, and the first door's
# code (level 0 is never shuffled, so it is always the first door of Gameplay0).
read -r click_x click_y code < <(python3 - "$assets/scenes/Gameplay0.json" $width $height <<'PY'
import json, sys

def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        if (found := find(o.get("children", []), name)) is not None:
            return found

scene = json.load(open(sys.argv[1]))["objects"]
cx, cy = find(scene, "EnterCode")["rect"]["pos"]
controller = find(scene, "Controller")["components"]
code = next(c for c in controller if c["type"] == "GameplayController")["solutions"][0]
# Canvas: 1080 x 1920, origin at its centre, y up; letterboxed into the window.
w, h = int(sys.argv[2]), int(sys.argv[3])
s = min(w / 1080, h / 1920)
print(round((w - 1080 * s) / 2 + (540 + cx) * s), round((h - 1920 * s) / 2 + (960 - cy) * s), code)
PY
)

# The value of a key in the game's prefs database, or nothing while it has none.
pref() {
  python3 - "$work/data/prefs.sqlite" "$1" <<'PY'
import sqlite3, sys
try:
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
    print("" if row is None else row[0])
except sqlite3.Error:
    pass
PY
}
pref_is() { [ "$(pref "$1")" = "$2" ]; }

# wait_for SECONDS WHAT COMMAND...: polls COMMAND while the game runs.
wait_for() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what"
    sleep 0.1
  done
}

"$bin" --assets "$assets" --data-dir "$work/data" --seed 7 --window-size ${width}x${height} \
  --seconds 10 --screenshot "$work/out.png" --log-level debug >"$work/game.log" 2>&1 &
game=$!

window=$(timeout 10 xdotool search --sync --name '^Zorvane$' | head -n 1) || true
[ -n "$window" ] || fail "no window named Zorvane"
wait_for 8 "first door (Last Played Level 0 in the prefs)" pref_is "Last Played Level" 0
xdotool mousemove --window "$window" --sync "$click_x" "$click_y" click 1
# The keypad opens on the frame after the click; digits before it would be lost.
sleep 0.5
# shellcheck disable=SC2046  # one key argument per digit
xdotool key --window "$window" --delay 100 $(echo "$code" | grep -o .)
wait_for 6 "open door (maxLevel 1 in the prefs)" pref_is maxLevel 1
xdotool key --window "$window" Escape

status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "ok: exit status 0 after 10 s in a ${width}x${height} window"
echo "ok: clicking Enter code at window ($click_x, $click_y) and typing $code opened the door: maxLevel 1"
grep -q "scene 'Level Menu' loaded" "$work/game.log" || fail "Escape did not go to the Level Menu"
echo "ok: Escape went to the Level Menu"

[ -f "$work/out.png" ] || fail "no screenshot written"
info=$("$png_compare" "$work/out.png") || fail "the screenshot cannot be read"
read -r size colours < <(sed -E 's/.*: ([0-9]+x[0-9]+), ([0-9]+) colours/\1 \2/' <<<"$info")
# The capture is the canvas in the window's own pixels, the letterbox left out.
[ "$size" = "${width}x${height}" ] || fail "the screenshot is $size, not ${width}x${height}"
# A black or cleared frame has one or two colours; the drawn menu has hundreds.
[ "$colours" -ge 100 ] || fail "the screenshot has only $colours colours"
echo "ok: out.png is $size with $colours colours"
