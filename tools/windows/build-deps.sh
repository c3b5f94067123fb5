#!/usr/bin/env bash
# Builds the Windows build's libraries (zlib, libpng, freetype, harfbuzz, SDL2,
# SDL2_image with PNG only, SDL2_ttf with harfbuzz, SDL2_mixer with MP3, and the
# JSON headers) with Debian's MinGW-w64 from Debian's own source packages, into
# a prefix under the user's cache directory keyed by this file, the toolchain
# file, the shared ones in tools/cross/ and the packages' versions. SDL2 and its
# three libraries become DLLs (zlib, libpng, freetype and harfbuzz are linked
# into them; freetype reads gzip-packed fonts with its own inflate code); the
# rest stays static. Each package's Debian copyright file goes to
# share/licenses/PACKAGE.txt in the prefix. Reuses a finished prefix; starts
# again from a half-built one. Prints the prefix on its last line.
#   tools/windows/build-deps.sh
# Needs g++-mingw-w64-x86-64, cmake, pkg-config, dpkg-dev (tools/build-windows.sh
# installs them). JOBS sets the parallel jobs (default: all cores).
#
# Libraries that do not need each other are built side by side (see
# side_by_side in tools/cross/build-prefix.sh): SDL2, zlib then libpng,
# freetype then harfbuzz, and the JSON headers together; then the three SDL2
# libraries together.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../cross/build-prefix.sh"

packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer nlohmann-json3)
jobs=${JOBS:-$(nproc)}
toolchain="$here/x86_64-w64-mingw32.cmake"

cross_begin windows "$0" "$toolchain"
echo "build-deps: building into $prefix (logs: $work/*.log)" >&2

cmake_cmd=(cmake)
cmake_opts=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
zlib_configure=(env CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-win32 CFLAGS=-O2)
zlib_make=()

build_libpng() {
  cmake_lib libpng "${tree[libpng1.6]}" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
}
build_freetype() {
  cmake_lib freetype "${tree[freetype]}" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_harfbuzz() {
  cmake_lib harfbuzz "${tree[harfbuzz]}" -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_FREETYPE=ON \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON "${freetype_opts[@]}"
}
build_sdl2() { cmake_lib sdl2 "${tree[libsdl2]}" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF; }
build_sdl2_image() {
  cmake_lib sdl2_image "${tree[libsdl2-image]}" -DBUILD_SHARED_LIBS=ON "${sdl2_image_opts[@]}" \
    -DSDL2IMAGE_BACKEND_WIC=OFF "${zlib_opts[@]}" "${png_opts[@]}"
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "${tree[libsdl2-ttf]}" -DBUILD_SHARED_LIBS=ON -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON "${freetype_opts[@]}"
}
build_sdl2_mixer() {
  cmake_lib sdl2_mixer "${tree[libsdl2-mixer]}" -DBUILD_SHARED_LIBS=ON "${sdl2_mixer_opts[@]}"
}
build_nlohmann_json() {
  cmake_lib nlohmann_json "${tree[nlohmann-json3]}" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_zlib_then_png() { build_zlib && build_libpng; }
build_freetype_then_harfbuzz() { build_freetype && build_harfbuzz; }
side_by_side sdl2 zlib_then_png freetype_then_harfbuzz nlohmann_json
side_by_side sdl2_image sdl2_ttf sdl2_mixer
for p in "${packages[@]}"; do
  install -D -m 644 "${tree[$p]}/debian/copyright" "$prefix/share/licenses/$p.txt"
done
cross_finish
