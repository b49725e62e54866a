#!/usr/bin/env bash
# Without a display the window back end must stop at once with a clear message
# and status 2, not fall back to a driver that draws nowhere.
bin=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin" --data-dir "$(mktemp -d)" --seconds 5 2>&1)
rc=$?
if [ "$rc" -ne 2 ]; then
  echo "expected exit status 2 without a display, got $rc"; echo "$out"; exit 1
fi
grep -q -- "--headless" <<<"$out" || { echo "the message does not point to --headless: $out"; exit 1; }
echo "no display: status 2, $(grep zorvane: <<<"$out")"
