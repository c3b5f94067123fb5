#!/usr/bin/env bash
# Builds the Windows build's libraries (zlib, libpng, freetype, SDL2, SDL2_image
# with PNG only, SDL2_ttf, SDL2_mixer with MP3, and the JSON headers) with
# Debian's MinGW-w64 from Debian's own source packages, into a prefix under the
# user's cache directory keyed by this file, the toolchain file and the
# packages' versions. SDL2 and its three libraries become DLLs (zlib, libpng and
# freetype are linked into them; freetype reads gzip-packed fonts with its own
# inflate code); the rest stays static. Reuses a finished
# prefix; starts again from a half-built one. Prints the prefix on its last line.
#   tools/windows/build-deps.sh
# Needs g++-mingw-w64-x86-64, cmake, pkg-config, dpkg-dev (tools/build-windows.sh
# installs them). JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../cross/debian-sources.sh"

packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer nlohmann-json3)
jobs=${JOBS:-$(nproc)}
toolchain="$here/x86_64-w64-mingw32.cmake"

declare -A tree
for p in "${packages[@]}"; do tree[$p]=$(debsrc_fetch "$p"); done
prefix=$(debsrc_prefix windows <(cat "$0" "$toolchain") "${packages[@]}")
if debsrc_prefix_ready "$prefix"; then echo "$prefix"; exit 0; fi

work="$prefix.build"
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
log="$work/log"
echo "build-deps: building into $prefix (log: $log)" >&2

# Each step ends the build on failure (set -e does not hold inside the
# function's callers here, so every command says so itself).
cmake_lib() { # NAME SOURCE-TREE CMAKE-OPTIONS...
  local name="$1" src="$2"
  shift 2
  echo "build-deps: $name" >&2
  cmake -S "$src" -B "$work/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >>"$log" 2>&1 || return
  cmake --build "$work/$name" -j"$jobs" >>"$log" 2>&1 || return
  cmake --install "$work/$name" >>"$log" 2>&1
}

# zlib's CMake build always makes the DLL too, from a resource file Debian's
# source leaves out; its own configure makes the static library alone.
build_zlib() {
  echo "build-deps: zlib" >&2
  cp -a "${tree[zlib]}" "$work/zlib" || return
  (cd "$work/zlib" && CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-win32 CFLAGS=-O2 \
     ./configure --static --prefix="$prefix" && make -j"$jobs" libz.a && make install) >>"$log" 2>&1
}

zlib_opts=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
png_opts=(-DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")
build_all() {
  build_zlib || return
  cmake_lib libpng "${tree[libpng1.6]}" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF || return
  cmake_lib freetype "${tree[freetype]}" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return
  cmake_lib harfbuzz "${tree[harfbuzz]}" -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_FREETYPE=ON \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" || return
  cmake_lib sdl2 "${tree[libsdl2]}" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF || return
  cmake_lib sdl2_image "${tree[libsdl2-image]}" -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF "${zlib_opts[@]}" "${png_opts[@]}" || return
  cmake_lib sdl2_ttf "${tree[libsdl2-ttf]}" -DBUILD_SHARED_LIBS=ON -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" || return
  cmake_lib sdl2_mixer "${tree[libsdl2-mixer]}" -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=ON \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON || return
  cmake_lib nlohmann_json "${tree[nlohmann-json3]}" -DJSON_BuildTests=OFF -DJSON_Install=ON || return
}
if ! build_all; then
  echo "build-deps: failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
rm -rf "$work/"{zlib,libpng,freetype,harfbuzz,sdl2,sdl2_image,sdl2_ttf,sdl2_mixer,nlohmann_json}
debsrc_prefix_done "$prefix"
echo "$prefix"
