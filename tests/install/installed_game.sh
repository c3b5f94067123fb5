#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks that the installed binary
# finds its resources, and that broken directories end the run with status 1.
# Usage: installed_game.sh <build-dir> <work-dir>
set -euo pipefail
build=$1
work=$2/install-check
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" > /dev/null
game=$work/prefix/games/quillmarsh

answers=$(printf 'wait 5600\nscene\nquit\n' | "$game" --headless --documents "$work/docs" 2> "$work/log")
grep -q '"scene":"menu"' <<< "$answers" || { echo "FAIL: installed game did not reach the menu: $answers"; exit 1; }

set +e
"$game" --headless --resources "$work/no-such-dir" --documents "$work/docs" < /dev/null 2> "$work/err1"
status1=$?
touch "$work/a-file"
"$game" --headless --documents "$work/a-file/docs" < /dev/null 2> "$work/err2"
status2=$?
set -e
[[ $status1 -eq 1 && $(wc -l < "$work/err1") -eq 1 ]] || { echo "FAIL: missing font gave $status1: $(cat "$work/err1")"; exit 1; }
[[ $status2 -eq 1 && $(wc -l < "$work/err2") -eq 1 ]] || { echo "FAIL: bad documents gave $status2: $(cat "$work/err2")"; exit 1; }
echo "installed game runs; broken directories end with status 1"
