#!/usr/bin/env bash
# Builds the browser page and measures its download and its time to the first
# frame in Debian's chromium (bench/web/page_load_bench.py).
#   tools/run-web-bench.sh [LOADS]          (default: 5)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web-tests
site=$(tools/build-web.sh | tail -n 1)
/usr/bin/python3 bench/web/page_load_bench.py "$site" "${1:-5}"
