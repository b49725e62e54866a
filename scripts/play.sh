#!/usr/bin/env bash
# Installs what the game needs, builds it (release) and starts it. Arguments go
# to the game: bash scripts/play.sh --help
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zorvane
exec ./build/release/zorvane "$@"
