#!/usr/bin/env bash
# One seed plays one run on Windows as on Linux: the scenarios that hold the
# game's own arithmetic to the last bit (the table of seeds and their first
# draws, the caravan's place after turning) play headless under Wine, in a
# fresh Wine prefix, and each answer must meet the scenario's expectations and
# equal the Linux build's.
#   tests/windows/run-wine-same-run.sh LINUX-BINARY WINDOWS-ZIP [OUTPUT-DIR]
# (tools/build-windows.sh --test runs it after tests/windows/run-wine-test.sh.)
# Leaves the answers in OUTPUT-DIR (default build-windows/wine-same-run).
set -euo pipefail
(($# >= 2)) || { sed -n '2,/^set -e/p' "$0" | sed 's/^# \{0,1\}//;/^set -e/d'; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
scenarios="$here/../scenarios"
check="$here/../web/scenario_format.py"
linux="$(realpath "$1")"
zip="$(realpath "$2")"
out="$(realpath -m "${3:-build-windows/wine-same-run}")"
rm -rf "$out"
mkdir -p "$out"
export LANG=C.UTF-8 WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
unzip -q "$zip" -d "$out"
exe="$out/Quillmarsh/quillmarsh.exe"

failures=0
for name in random_draws_by_seed journey_heading_same_everywhere; do
  scenario="$scenarios/$name.txt"
  "$linux" --headless --seed 1 --documents "$out/linux-$name" --script "$scenario" \
    >"$out/$name.linux" 2>/dev/null || true
  # The Windows program answers in text mode, with CRLF line ends.
  (cd "$out" && wine "$exe" --headless --seed 1 --documents "$(winepath -w "$out/windows-$name")" \
    --script "$(winepath -w "$scenario")") 2>/dev/null | tr -d '\r' >"$out/$name.windows" || true
  if ! /usr/bin/python3 "$check" "$scenario" "$out/$name.windows" >"$out/$name.mismatches"; then
    echo "wine-same-run: FAIL: $name under Wine misses its expectations:" >&2
    head -n 5 "$out/$name.mismatches" >&2
    failures=$((failures + 1))
  elif ! diff -q "$out/$name.linux" "$out/$name.windows" >/dev/null; then
    echo "wine-same-run: FAIL: $name answers otherwise than on Linux (see $out)" >&2
    failures=$((failures + 1))
  else
    echo "wine-same-run: ok: $name, $(wc -l <"$out/$name.windows") answers, as on Linux and as expected"
  fi
done
((failures == 0)) || exit 1
