#!/usr/bin/env bash
# One automation script run headless and then in a 1080x1920 window under Xvfb.
# Scripts step the virtual clock in both, so both end on the same game state,
# and the window's capture of it must match the off-screen renderer's frame.
#
#   window_matches_headless.sh ZORVANE ASSETS_DIR PNG_COMPARE
set -euo pipefail
bin=$1 assets=$2 png_compare=$3
script="$(cd "$(dirname "$0")" && pwd)/keypad_frame.zs"

if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/headless" "$work/window"
run() {
  local where=$1
  shift
  (cd "$work/$where" && "$@" --assets "$assets" --data-dir data --seed 7 --script "$script") ||
    { echo "FAIL: the $where run failed"; exit 1; }
}
run headless "$bin" --headless
# The window the size of the canvas, so that both frames have the same pixels.
# Mesa's software GL driver leaks a few bytes and is unloaded before the leak
# check, so a sanitizer build could neither name nor suppress them.
no_leak_check="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
run window env ASAN_OPTIONS="$no_leak_check" \
  xvfb-run -a -s "-screen 0 1080x1920x24" "$bin" --window-size 1080x1920

# Measured on Mesa's llvmpipe: mean channel difference 0.58, max 22, 99.89% of
# pixels within 8. GL blends the translucent dimming 1 to 3 levels away from the
# software renderer all over; the few pixels beyond 8 sit on the rounded edges
# of the keypad's sliced buttons. A frame moved by one pixel stays under the
# mean (0.7 to 1.0) but leaves only 96.7 to 97.6% within 8: the share catches
# an offset, the mean wrong colours or a missing layer.
report=$("$png_compare" "$work/headless/frame.png" "$work/window/frame.png" 2 8 0.99) &&
  matched=1 || matched=0
echo "$report"
# Two black frames would match each other: both must show the drawn scene.
while read -r colours; do
  [ "$colours" -ge 100 ] || { echo "FAIL: a frame has only $colours colours"; exit 1; }
done < <(sed -nE 's/.*, ([0-9]+) colours$/\1/p' <<<"$report")
[ "$matched" -eq 1 ] || { echo "FAIL: the window's frame differs from the headless one"; exit 1; }
echo "ok: the window's frame matches the headless frame"
