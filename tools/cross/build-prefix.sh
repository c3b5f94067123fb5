# The frame of a cross build's library script (sourced by tools/web/build-deps.sh
# and tools/windows/build-deps.sh), which keeps only its toolchain and its own
# options:
#   packages=(zlib ...)                   # Debian source packages, set first
#   cross_begin PLATFORM RECIPE-FILE...   # see below
#   cmake_cmd=(cmake) cmake_opts=(...)    # how this platform runs CMake
#   zlib_configure=(...) zlib_make=(...)  # and zlib's configure and make
#   build_NAME() { ... build_zlib, cmake_lib NAME TREE OPTIONS... }
#   side_by_side NAME...                  # build_NAME for each, side by side
#   cross_finish
# Both builders chain their commands with &&, so a failure ends them also where
# a caller's "||" turns set -e off.
cross_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$cross_here/debian-sources.sh"
source "$cross_here/sdl-options.sh"

# Fetches every tree of $packages into tree[PACKAGE] and sets prefix, keyed by
# the versions, the RECIPE-FILEs and these two shared files. A finished prefix
# is printed and the script ends there; otherwise the prefix and its work folder
# ($work: the build trees and the logs) start again empty. Also sets the options
# that point a library at zlib, libpng and freetype in the prefix.
cross_begin() { # PLATFORM RECIPE-FILE...
  local platform="$1" p
  shift
  declare -gA tree
  for p in "${packages[@]}"; do tree[$p]=$(debsrc_fetch "$p"); done
  prefix=$(debsrc_prefix "$platform" <(cat "$@" "$cross_here/build-prefix.sh" "$cross_here/sdl-options.sh") \
    "${packages[@]}")
  if debsrc_prefix_ready "$prefix"; then echo "$prefix"; exit 0; fi
  work="$prefix.build"
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix" "$work"
  zlib_opts=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
  png_opts=(-DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")
  freetype_opts=(-DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2")
}

# zlib with its own configure, which can make the static library alone: its
# CMake build always makes the shared one too (for Windows from a resource file
# Debian's source leaves out).
build_zlib() {
  cp -a "${tree[zlib]}" "$work/zlib" &&
  (cd "$work/zlib" && "${zlib_configure[@]}" ./configure --static --prefix="$prefix" &&
   "${zlib_make[@]}" make -j"$jobs" libz.a && "${zlib_make[@]}" make install)
}

cmake_lib() { # NAME SOURCE-TREE CMAKE-OPTIONS...
  local name="$1" src="$2"
  shift 2
  "${cmake_cmd[@]}" -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "${cmake_opts[@]}" "$@" &&
  cmake --build "$work/$name" -j"$jobs" &&
  cmake --install "$work/$name"
}

# Runs build_NAME for each name, side by side, each into NAME.log; fails after
# all have ended when one failed, showing the end of its log. Progress goes to
# the script's own standard error (fd 3), also from a nested call. Most of a
# library's time goes into its configure checks, one compiler run each, which
# no -j speeds up: libraries that do not need each other are built together.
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

# Drops the build trees (the logs stay), marks the prefix finished and prints it.
cross_finish() {
  find "$work" -mindepth 1 -maxdepth 1 -type d -exec rm -rf {} +
  debsrc_prefix_done "$prefix"
  echo "$prefix"
}
