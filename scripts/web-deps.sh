#!/usr/bin/env bash
# Builds the third-party libraries of the web build with Emscripten, from
# Debian's source packages, into build/web-deps/prefix. Header-only libraries
# (nlohmann-json, fmt, spdlog, CLI11) are the same headers the desktop build uses.
# Safe to run again: a library already in the prefix is not built anew.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${ZV_WEB_DEPS_DIR:-$root/build/web-deps}"
src="$deps/src"
prefix="$deps/prefix"
jobs="${ZV_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
mkdir -p "$src" "$prefix/include" "$prefix/lib"
# Every configure check runs emcc; its start-up check of the toolchain need not run each time.
export EMCC_SKIP_SANITY_CHECK=1
# Emscripten's JavaScript tools need Debian's acorn, which a Node from outside
# Debian does not look for.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# apt-get source needs a deb-src line for the mirror the binaries come from.
ensure_sources() {
  if apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then return; fi
  local list=/etc/apt/sources.list.d/zorvane-src.sources
  local mirrors suites
  mirrors="$(grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 | cut -d' ' -f2)"
  [ -n "$mirrors" ] || mirrors="$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | head -1)"
  [ -n "$mirrors" ] || mirrors=http://deb.debian.org/debian
  suites="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirrors" "$suites" "$suites" | "${sudo_cmd[@]}" tee "$list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -q >&2
}

# Unpacks the Debian source package $1 under $src once; prints its folder.
fetch() {
  local package="$1"
  local dir
  dir="$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -1)"
  if [ -z "$dir" ]; then
    ensure_sources
    (cd "$src" && apt-get source -q "$package" >"$deps/log-fetch-$package.txt" 2>&1) ||
      { cat "$deps/log-fetch-$package.txt" >&2; return 1; }
    dir="$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -1)"
  fi
  echo "$dir"
}

built() { [ -f "$deps/stamp-$1" ]; }
stamp() { touch "$deps/stamp-$1"; }

cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  emcmake cmake -S "$dir" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/log-$name.txt" 2>&1 &&
    cmake --build "$deps/build-$name" -j "$jobs" >>"$deps/log-$name.txt" 2>&1 &&
    cmake --install "$deps/build-$name" >>"$deps/log-$name.txt" 2>&1 || return 1
  rm -rf "$deps/build-$name"
}

step() {
  local name="$1"
  shift
  if built "$name"; then return; fi
  echo "web-deps: $name"
  "$@" || { echo "web-deps: $name failed, see $deps/log-$name.txt" >&2; tail -30 "$deps/log-$name.txt" >&2; exit 1; }
  stamp "$name"
}

headers() {
  for d in nlohmann fmt spdlog CLI; do rm -rf "$prefix/include/$d"; cp -r "/usr/include/$d" "$prefix/include/"; done
}

# Debian's zlib source leaves out the files its CMake build lists for Windows;
# its own configure script needs none of them.
zlib() {
  local dir
  dir="$(fetch zlib)" || return 1
  rm -rf "$deps/build-zlib"
  cp -r "$dir" "$deps/build-zlib"
  (cd "$deps/build-zlib" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$deps/log-zlib.txt" 2>&1 || return 1
  rm -rf "$deps/build-zlib"
}

# The game uses SDL's window, renderer, events, timers and audio; joysticks,
# haptics, sensors (device motion comes from the page) and power stay out.
sdl2() {
  cmake_lib sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
}

freetype() {
  # With our zlib: FreeType's own copy would clash with it at the link.
  cmake_lib freetype "$(fetch freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

sdl2_ttf() {
  cmake_lib sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

# Our sounds are WAV files; every other codec stays out of the download.
sdl2_mixer() {
  cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
}

box2d() {
  cmake_lib box2d "$(fetch box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

pugixml() { cmake_lib pugixml "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF; }

# Debian ships SQLite as its source tree; its own makefile generates the
# single-file amalgamation (with tclsh), which is then compiled with emcc.
sqlite() {
  local dir
  dir="$(fetch sqlite3)" || return 1
  local work="$deps/build-sqlite"
  mkdir -p "$work"
  {
    (cd "$work" && "$dir/configure" --disable-tcl --disable-readline && make -j "$jobs" sqlite3.c) &&
      emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 &&
      emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o" &&
      cp "$work/sqlite3.h" "$prefix/include/"
  } >"$deps/log-sqlite.txt" 2>&1 || return 1
  rm -rf "$work"
}

# apt-get source runs one at a time; the builds then go in two lines, since
# SDL's long configure step keeps only one core busy.
for package in zlib libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d pugixml sqlite3; do
  fetch "$package" >/dev/null
done
step headers headers
(step sdl2 sdl2 && step sdl2_mixer sdl2_mixer) &
sdl_line=$!
(step zlib zlib && step freetype freetype && step box2d box2d && step pugixml pugixml &&
  step sqlite sqlite) &
other_line=$!
ok=0
wait "$sdl_line" || ok=1
wait "$other_line" || ok=1
[ "$ok" -eq 0 ] || exit 1
step sdl2_ttf sdl2_ttf
# The unpacked sources are large and no longer needed.
rm -rf "$src"
echo "web-deps: ready in $prefix"
