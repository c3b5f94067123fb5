#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine: the libraries from
# Debian's source packages with MinGW-w64 (tools/windows/build-deps.sh, cached),
# then the game, then a folder that runs wherever it is unpacked and its zip:
#   build-windows/Quillmarsh/   quillmarsh.exe, the SDL DLLs, resources/,
#                               licenses/ (of the libraries and fonts it carries)
#   build-windows/Quillmarsh-windows-x86_64.zip
#
#   tools/build-windows.sh          build the folder and the zip
#   tools/build-windows.sh --test   then run them under Wine beside the Linux
#                                   build (tests/windows/run-wine-test.sh and
#                                   tests/windows/run-wine-same-run.sh)
# JOBS sets the parallel jobs (default: all cores). See docs/windows.md.
set -euo pipefail
cd "$(dirname "$0")/.."
test=false
case "${1:-}" in
  "") ;;
  --test) test=true ;;
  *) echo "usage: tools/build-windows.sh [--test]" >&2; exit 2 ;;
esac
export JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

tools/install-deps.sh windows
prefix=$(tools/windows/build-deps.sh | tail -n 1)

build=build-windows
# pkg-config's answers stay in the CMake cache: a new prefix needs a new tree.
if ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix" "$build/CMakeCache.txt" 2>/dev/null; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/x86_64-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" -j"$JOBS" --target quillmarsh

# The folder: the program and the DLLs it loads without their debugging data,
# the resources beside them, where the game looks first, and the licences of
# what it carries (Debian's copyright files of the very sources built, which
# tools/windows/build-deps.sh keeps in the prefix).
folder="$build/Quillmarsh"
rm -rf "$folder"
mkdir -p "$folder/licenses"
x86_64-w64-mingw32-strip -o "$folder/quillmarsh.exe" "$build/quillmarsh.exe"
for dll in SDL2 SDL2_image SDL2_ttf SDL2_mixer; do
  x86_64-w64-mingw32-strip --strip-unneeded -o "$folder/$dll.dll" "$prefix/bin/$dll.dll"
done
cp -r "$build/resources" "$folder/resources"
cp "$prefix"/share/licenses/*.txt "$folder/licenses/"
cp /usr/share/doc/fonts-horai-umefont/copyright "$folder/licenses/fonts-horai-umefont.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/licenses/fonts-dejavu-core.txt"
zip="$PWD/$build/Quillmarsh-windows-x86_64.zip"
rm -f "$zip"
(cd "$build" && zip -qr "$zip" Quillmarsh)
echo "build-windows: $folder and $zip"

if $test; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$JOBS" --target quillmarsh
  tests/windows/run-wine-test.sh build/quillmarsh "$zip"
  tests/windows/run-wine-same-run.sh build/quillmarsh "$zip"
fi
