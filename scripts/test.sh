#!/usr/bin/env bash
# Installs what the build and the tests need, builds the release and the
# sanitizer (ASan + UBSan) builds, and runs every test of both; after the
# release tests, builds the web version and tests it in headless Chromium.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
jobs=$(nproc)

total_pass=0
total_fail=0
status=0
for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null || exit 1
  cmake --build --preset "$preset" -j "$jobs" || exit 1
  echo "== $preset: tests"
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  [ "$rc" -eq 0 ] || status=1
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    all=$(sed -E 's/.* tests failed out of ([0-9]+).*/\1/' <<<"$line")
    total_fail=$((total_fail + failed))
    total_pass=$((total_pass + all - failed))
  else
    status=1
  fi
  rm -f "$log"
  if [ "$preset" = release ]; then
    echo "== web: build and browser test"
    log=$(mktemp)
    bash scripts/web.sh --test 2>&1 | tee "$log"
    rc=${PIPESTATUS[0]}
    [ "$rc" -eq 0 ] || status=1
    line=$(grep -E '^web: [0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1)
    if [ -n "$line" ]; then
      total_pass=$((total_pass + $(sed -E 's/web: ([0-9]+) passed.*/\1/' <<<"$line")))
      total_fail=$((total_fail + $(sed -E 's/.* ([0-9]+) failed/\1/' <<<"$line")))
    else
      total_fail=$((total_fail + 1))  # the web build itself failed
    fi
    rm -f "$log"
  fi
done
echo "$total_pass passed, $total_fail failed"
exit $status
