#!/usr/bin/env bash
# Builds the web version of the game and serves it at http://localhost:8080/.
#   bash scripts/web.sh [--port P]   build, then serve (Ctrl-C stops)
#   bash scripts/web.sh --build      build only
#   bash scripts/web.sh --test       build, then run the headless Chromium test
# The page is build/web; the libraries it needs are built once into
# build/web-deps (scripts/web-deps.sh), its pictures into build/web-pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
mode=serve
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --build) mode=build; shift ;;
    --test) mode=test; shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port needs a number" >&2; exit 2 ;; esac

jobs="${ZV_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
export ZV_JOBS="$jobs"

bash scripts/install-deps.sh
bash scripts/web-deps.sh

# The desktop build's tools make what the page needs from the assets: the
# rasters of the pictures and the app's icons; its game locates door 1's
# controls for the test.
echo "== web: desktop tools"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target web_pictures svg_png zorvane
build/release/tools/web_pictures/web_pictures assets build/web-pictures 1

echo "== web: the page"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
for size in 192 512; do
  build/release/tools/svg_png/svg_png web/icon.svg "build/web/icon-$size.png" "$size" "$size"
done

case "$mode" in
  build) echo "web: built in build/web" ;;
  test)
    echo "== web: headless Chromium"
    node tests/web/page_test.mjs build/web build/release/zorvane build/web-test ;;
  serve)
    echo "On a phone on the same network, open http://<this machine's address>:$port/"
    exec node web/serve.mjs build/web --port "$port" ;;
esac
