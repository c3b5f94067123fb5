#!/usr/bin/env bash
# Builds the browser page and measures its download and its time to the first
# frame in Debian's chromium (bench/web/page_load_bench.py), then the hunt's
# main-thread cost beside the bare Emscripten loop's (bench/web/hunt_cost_bench.py).
#   tools/run-web-bench.sh [LOADS] [RUNS]   (defaults: 5 and 5)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web-tests
site=$(tools/build-web.sh | tail -n 1)
build=$(dirname "$site")
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} cmake --build "$build" --target web_bare_loop >&2
/usr/bin/python3 bench/web/page_load_bench.py "$site" "${1:-5}"
/usr/bin/python3 bench/web/hunt_cost_bench.py "$site" "$build/bench-site" "${2:-5}"
