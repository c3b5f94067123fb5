#!/usr/bin/env bash
# The Windows build under Wine beside the Linux build, in a fresh Wine prefix
# under Xvfb. The user's name and the folder the zip is unpacked into are not
# ASCII, so the game must reach its resources and its data folder through
# UTF-8 paths.
#   tests/windows/run-wine-test.sh LINUX-BINARY WINDOWS-ZIP [OUTPUT-DIR]
# (tools/build-windows.sh --test builds both and calls this.) Checks:
#   1. the program is a GUI program with its icon, and every DLL it or its
#      DLLs import is in the folder or part of Windows;
#   2. headless, the same script and seed answer line for line as on Linux
#      (tests/windows/journey_shop_save_load.txt: title, language, journey, a
#      purchase, Save, Save again, Load, and the game-over "OK" ending the run);
#   3. the saves are in %APPDATA%\quillmarsh and the folder is unchanged;
#   4. started with no standard streams (as by a double-click), the log goes to
#      %APPDATA%\quillmarsh\quillmarsh.log;
#   5. windowed, a screenshot of the journey, compared with the Linux one
#      (reported, not asserted: tests/windows/png_diff.py).
# Leaves the answers, the log and the screenshots in OUTPUT-DIR (default
# build-windows/wine-test).
set -euo pipefail
if [[ -z "${QUILLMARSH_WINE_TEST_XVFB:-}" ]]; then
  export QUILLMARSH_WINE_TEST_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
(($# >= 2)) || { sed -n '2,/^set -e/p' "$0" | sed 's/^# \{0,1\}//;/^set -e/d'; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
linux="$(realpath "$1")"
zip="$(realpath "$2")"
out="$(realpath -m "${3:-build-windows/wine-test}")"
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() { echo "wine-test: FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "wine-test: ok: $*"; }

user='Jürgen'
export LANG=C.UTF-8 USER="$user" WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
appdata="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/quillmarsh"
games="$out/Spiele für $user"
mkdir -p "$games"
unzip -q "$zip" -d "$games"
folder="$games/Quillmarsh"
exe="$folder/quillmarsh.exe"
shipped=$(cd "$folder" && find . | sort)
winpath() { winepath -w "$1" 2>/dev/null; }
# The Windows program writes its answers in text mode, with CRLF line ends. A
# run that fails is reported by the checks on what it left.
run_windows() { { (cd "$out" && wine "$exe" "$@") || echo "wine-test: exit status $?" >&2; } | tr -d '\r'; }

# 1. The program.
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" && pass "a GUI program" || fail "not linked as a GUI program"
x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.rsrc' && pass "has resources (icon, version)" ||
  fail "no resource section (icon)"
before=$failures
system_dlls=" advapi32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll setupapi.dll shell32.dll user32.dll version.dll winmm.dll "
for pe in "$folder"/*.exe "$folder"/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$pe" | awk '/DLL Name:/ { print $3 }'); do
    lower=${dll,,}
    [[ "$system_dlls" == *" $lower "* ]] && continue
    ls "$folder" | grep -qix "$dll" || fail "$(basename "$pe") needs $dll, which is neither in the folder nor part of Windows"
  done
done
((failures == before)) && pass "every DLL imported is in the folder or part of Windows"

# 2. Headless: the same answers as the Linux build.
script="$games/szenario.txt"   # a non-ASCII path on the command line
cp "$here/journey_shop_save_load.txt" "$script"
"$linux" --headless --seed 1 --documents "$out/linux-documents" --script "$script" \
  >"$out/linux.answers" 2>"$out/linux.log" || fail "the Linux headless run failed"
run_windows --headless --seed 1 --script "$(winpath "$script")" >"$out/windows.answers" 2>"$out/windows.log"
commands=$(grep -cv '^[[:space:]]*\(#.*\)\?$' "$script")
answers=$(wc -l <"$out/windows.answers")
if diff -u "$out/linux.answers" "$out/windows.answers" >"$out/answers.diff"; then
  pass "$answers answers, the same as the Linux build's"
else
  fail "the answers differ from the Linux build's (first lines of $out/answers.diff below)"
  head -n 20 "$out/answers.diff" | cut -c1-300 >&2
fi
# The game-over "OK" is the last command answered; the two after it never are.
if ((answers == commands - 2)) && [[ "$(tail -n 1 "$out/windows.answers")" == '{"ok":true,"x":862,"y":720}' ]]; then
  pass "the game-over OK ended the run"
else
  fail "the game-over OK did not end the run ($answers answers to $commands commands)"
fi

# 3. The saves in the user's application data, nothing beside the program.
for f in saveGoldFile.json saveKGofFoodFile.json saveCaravanFile.json saveUnicornsFile.json; do
  [[ -s "$appdata/$f" ]] || fail "no $f in $appdata"
done
[[ "$(cat "$appdata/saveGoldFile.json" 2>/dev/null)" == "2850" ]] && pass "saves in %APPDATA%\\quillmarsh" ||
  fail "saveGoldFile.json does not hold the gold saved"
[[ "$(cd "$folder" && find . | sort)" == "$shipped" ]] && pass "the program's folder is unchanged" ||
  fail "files appeared in the program's folder"

# 4. No standard streams: the log goes to the data folder.
rm -f "$appdata/quillmarsh.log"
printf 'frames 1\ngoto mainGameScreen\nframes 2\nquit\n' >"$out/log.txt"
(cd "$out" && wine start /wait /unix "$exe" --headless --script "$(winpath "$out/log.txt")") </dev/null >/dev/null 2>&1 ||
  true
if grep -q "Level loaded successfully." "$appdata/quillmarsh.log" 2>/dev/null; then
  pass "with no streams, the log is in %APPDATA%\\quillmarsh\\quillmarsh.log"
else
  fail "with no streams, no log in $appdata/quillmarsh.log"
fi

# 5. Windowed: the journey's screenshot beside the Linux one.
sed "s|SHOT|$out/journey-linux.png|" "$here/journey_screenshot.txt" >"$out/shot-linux.txt"
sed "s|SHOT|$(winpath "$out/journey-windows.png" | sed 's/\\/\\\\/g')|" "$here/journey_screenshot.txt" \
  >"$out/shot-windows.txt"
"$linux" --seed 1 --documents "$out/linux-documents" --script "$out/shot-linux.txt" \
  >"$out/shot-linux.answers" 2>/dev/null || fail "the Linux windowed run failed"
run_windows --seed 1 --script "$(winpath "$out/shot-windows.txt")" >"$out/shot-windows.answers" 2>"$out/shot-windows.log"
if [[ -s "$out/journey-windows.png" && -s "$out/journey-linux.png" ]]; then
  echo "wine-test: windowed journey, Windows against Linux: $(/usr/bin/python3 "$here/png_diff.py" \
    "$out/journey-linux.png" "$out/journey-windows.png")"
else
  fail "no windowed screenshot"
fi

if ((failures)); then
  echo "wine-test: $failures check(s) failed; see $out" >&2
  exit 1
fi
echo "wine-test: all checks passed; answers, logs and screenshots in $out"
