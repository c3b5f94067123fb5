#!/usr/bin/env bash
# Builds the game twice (plain, and with the address and undefined-behaviour
# sanitizers) and runs the whole test suite in both (the plain one makes the
# Debian package and checks it with lintian), then the fuzz harnesses for a
# minute each, the browser build's tests in a real browser, and the Windows
# build (zip and installer) with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# JOBS, when set, limits every step (the fuzz, browser and Windows scripts read it too).
export JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}
jobs=$JOBS
# ccache for every compiler run, the cross builds' libraries too (CMake reads
# these on a build tree's first configure). The cache lives in ~/.cache/ccache;
# paths are taken relative to the checkout, so a fresh clone elsewhere hits it.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMARSH_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

tools/run-fuzz.sh 60
tools/run-web-tests.sh build
tools/build-windows.sh --test
