#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, libpng, libwebp, freetype, SDL2,
# SDL2_image with PNG and WebP, SDL2_ttf, SDL2_mixer with MP3 and Ogg Vorbis)
# with Debian's Emscripten from
# Debian's own source packages, into a prefix under the user's cache directory
# keyed by this file, the shared ones in tools/cross/ and the packages'
# versions. Reuses a finished prefix; starts again from a half-built one. Prints
# the prefix on its last line.
#   tools/web/build-deps.sh            (JOBS=N to use other than all cores)
# Needs emscripten, cmake, dpkg-dev (tools/build-web.sh installs them).
#
# Most of the time goes into the libraries' configure checks, one compiler run
# each, which no -j speeds up; so libraries that do not need each other are
# built side by side: zlib, libpng, libwebp and freetype next to SDL2, then the
# three SDL2 libraries together.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../cross/build-prefix.sh"

packages=(zlib libpng1.6 libwebp freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
# Debian's Emscripten finds its node modules (for the optimiser) only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cross_begin web "$0"
echo "build-deps: building into $prefix (logs: $work/*.log)" >&2

export CFLAGS="-O2"
cmake_cmd=(emcmake cmake)
cmake_opts=(-DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
zlib_configure=(emconfigure)
zlib_make=(emmake)

build_libpng() {
  cmake_lib libpng "${tree[libpng1.6]}" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}
# The page's pictures are WebP (smaller to download than PNG); only the
# decoder is needed, none of libwebp's tools.
build_libwebp() {
  cmake_lib libwebp "${tree[libwebp]}" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
    -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF \
    -DWEBP_ENABLE_SIMD=OFF
}
# The page takes WebP besides the PNG the desktop reads (the options shared
# with the Windows build leave it off there).
web_image_opts=(-DSDL2IMAGE_WEBP=ON -Dwebp_INCLUDE_PATH="$prefix/include"
  -Dwebp_LIBRARY="$prefix/lib/libwebp.a")
build_freetype() {
  cmake_lib freetype "${tree[freetype]}" "${zlib_opts[@]}" -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
# No threads anywhere: the game runs on the page's one thread.
build_sdl2() {
  cmake_lib sdl2 "${tree[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_sdl2_image() {
  cmake_lib sdl2_image "${tree[libsdl2-image]}" "${sdl2_image_opts[@]}" "${web_image_opts[@]}" \
    "${zlib_opts[@]}" "${png_opts[@]}"
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "${tree[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF "${zlib_opts[@]}" "${freetype_opts[@]}"
}
build_sdl2_mixer() { cmake_lib sdl2_mixer "${tree[libsdl2-mixer]}" "${sdl2_mixer_opts[@]}"; }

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

build_zlib_then_png_webp_freetype() { build_zlib && side_by_side libpng libwebp freetype; }
side_by_side sdl2 zlib_then_png_webp_freetype
side_by_side sdl2_image sdl2_ttf sdl2_mixer
cross_finish
