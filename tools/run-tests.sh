#!/usr/bin/env bash
# Builds the game twice (plain, and with the address and undefined-behaviour
# sanitizers) and runs the whole test suite in both, then the fuzz harnesses for
# a minute each and the browser build's tests in a real browser.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# JOBS, when set, limits every step (the fuzz and browser scripts read it too).
export JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}
jobs=$JOBS

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMARSH_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

tools/run-fuzz.sh 60
tools/run-web-tests.sh build
