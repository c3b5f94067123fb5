#!/usr/bin/env bash
# The browser build's tests (tests/web): builds the page (tools/build-web.sh)
# and the desktop game whose screenshot the page's canvas is compared with,
# and plays the game in Debian's chromium, driven by Debian's chromedriver
# through Selenium: as on a desktop (tests/web/browser_test.py) and as on a
# phone, by touch (tests/web/phone_test.py); then in Debian's Firefox ESR
# through its own WebDriver BiDi agent (tests/web/firefox_test.py).
#   tools/run-web-tests.sh [DESKTOP-BUILD-DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web-tests
site=$(tools/build-web.sh | tail -n 1)
desktop=${1:-build}
[[ -f "$desktop/CMakeCache.txt" ]] || cmake -S . -B "$desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$desktop" -j"${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target quillmarsh
# Debian's own Python, where Debian's Selenium and PIL are installed.
/usr/bin/python3 tests/web/browser_test.py "$site" "$desktop/quillmarsh"
/usr/bin/python3 tests/web/phone_test.py "$site"
/usr/bin/python3 tests/web/firefox_test.py "$site" "$desktop/quillmarsh"
