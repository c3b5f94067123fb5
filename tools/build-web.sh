#!/usr/bin/env bash
# Builds the browser version into BUILD-DIR/site (index.html, index.js,
# index.wasm, index.data): Debian's Emscripten, the libraries built once from
# Debian's own sources into a cached prefix (tools/web/build-deps.sh), then the
# game with emcmake. Prints the site folder on its last line.
#   tools/build-web.sh [BUILD-DIR]        (default: build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web >&2
build=${1:-build-web}
# Debian's Emscripten finds the node modules of its optimiser only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$(tools/web/build-deps.sh | tail -n 1)
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
  -DQUILLMARSH_WEB_PREFIX="$prefix" >&2
cmake --build "$build" -j"${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target quillmarsh >&2
echo "$(cd "$build/site" && pwd)"
