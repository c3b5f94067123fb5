#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, libpng, freetype, SDL2, SDL2_image
# with PNG only, SDL2_ttf, SDL2_mixer with MP3) with Debian's Emscripten from
# Debian's own source packages, into a prefix under the user's cache directory
# keyed by this file and the packages' versions. Reuses a finished prefix;
# starts again from a half-built one. Prints the prefix on its last line.
#   tools/web/build-deps.sh            (JOBS=N to use other than all cores)
# Needs emscripten, cmake, dpkg-dev (tools/build-web.sh installs them).
#
# Most of the time goes into the libraries' configure checks, one compiler run
# each, which no -j speeds up; so libraries that do not need each other are
# built side by side: zlib, libpng and freetype next to SDL2, then the three
# SDL2 libraries together.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../cross/debian-sources.sh"

packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
# Debian's Emscripten finds its node modules (for the optimiser) only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

declare -A tree
for p in "${packages[@]}"; do tree[$p]=$(debsrc_fetch "$p"); done
prefix=$(debsrc_prefix web "$0" "${packages[@]}")
if debsrc_prefix_ready "$prefix"; then echo "$prefix"; exit 0; fi

work="$prefix.build"
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
echo "build-deps: building into $prefix (logs: $work/*.log)" >&2

# No threads anywhere: the game runs on the page's one thread.
export CFLAGS="-O2"
cmake_lib() { # NAME SOURCE-TREE CMAKE-OPTIONS...
  local name="$1" src="$2"
  shift 2
  emcmake cmake -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
  cmake --build "$work/$name" -j"$jobs" &&
  cmake --install "$work/$name"
}

build_zlib() {
  cp -a "${tree[zlib]}" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
   emmake make -j"$jobs" libz.a && emmake make install)
}
zlib_opts=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
build_libpng() {
  cmake_lib libpng "${tree[libpng1.6]}" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}
build_freetype() {
  cmake_lib freetype "${tree[freetype]}" "${zlib_opts[@]}" -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2() {
  cmake_lib sdl2 "${tree[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_sdl2_image() {
  cmake_lib sdl2_image "${tree[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    "${zlib_opts[@]}" -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "${tree[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF "${zlib_opts[@]}" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}
build_sdl2_mixer() {
  cmake_lib sdl2_mixer "${tree[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

# Runs build_NAME for each name, side by side, each into NAME.log; fails after
# all have ended when one failed, showing the end of its log. Progress goes to
# the script's own standard error (fd 3), also from a nested call.
exec 3>&2
side_by_side() {
  local name failed=0
  declare -A pid
  for name in "$@"; do
    (SECONDS=0
     build_"$name" >"$work/$name.log" 2>&1 || exit 1  # also where set -e is off
     echo "build-deps: $name ($SECONDS s)" >&3) &
    pid[$name]=$!
  done
  for name in "$@"; do
    if ! wait "${pid[$name]}"; then
      echo "build-deps: $name failed; the end of $work/$name.log:" >&3
      tail -n 40 "$work/$name.log" >&3
      failed=1
    fi
  done
  return "$failed"
}

build_zlib_then_png_freetype() { build_zlib && side_by_side libpng freetype; }
side_by_side sdl2 zlib_then_png_freetype
side_by_side sdl2_image sdl2_ttf sdl2_mixer
rm -rf "${work:?}"/{zlib,libpng,freetype,sdl2,sdl2_image,sdl2_ttf,sdl2_mixer}
debsrc_prefix_done "$prefix"
echo "$prefix"
