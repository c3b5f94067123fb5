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
#   5. windowed, screenshots of the journey from both builds drawing the same
#      way differ in at most 0.01 % of the pixels, none by more than 32 in a
#      channel (tests/windows/png_diff.py): the window's software surface in
#      both, and a render-target texture in both (Direct3D on Windows, OpenGL
#      on Linux; each build's own choice under Xvfb differs, see
#      docs/windows.md).
# Leaves the answers, the log and the screenshots in OUTPUT-DIR (default
# build-windows/wine-test).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_prefix.sh"
wine_under_xvfb "$@"
(($# >= 2)) || { sed -n '2,/^set -e/p' "$0" | sed 's/^# \{0,1\}//;/^set -e/d'; exit 2; }
linux="$(realpath "$1")"
zip="$(realpath "$2")"
out="$(realpath -m "${3:-build-windows/wine-test}")"
rm -rf "$out"
mkdir -p "$out"
wine_fresh_prefix "$out"
appdata="$wine_appdata/quillmarsh"
games="$out/Spiele für $wine_user"
mkdir -p "$games"
unzip -q "$zip" -d "$games"
folder="$games/Quillmarsh"
exe="$folder/quillmarsh.exe"
shipped=$(cd "$folder" && find . | sort)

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
run_windows "$exe" --headless --seed 1 --script "$(winpath "$script")" >"$out/windows.answers" 2>"$out/windows.log"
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

# 5. Windowed: the journey's screenshots side by side, for each way of drawing.
shot() { # PRESENT
  sed "s|SHOT|$out/journey-$1-linux.png|" "$here/journey_screenshot.txt" >"$out/shot-$1-linux.txt"
  sed "s|SHOT|$(winpath "$out/journey-$1-windows.png" | sed 's/\\/\\\\/g')|" "$here/journey_screenshot.txt" \
    >"$out/shot-$1-windows.txt"
  QUILLMARSH_PRESENT=$1 "$linux" --seed 1 --documents "$out/linux-documents" --script "$out/shot-$1-linux.txt" \
    >"$out/shot-$1-linux.answers" 2>"$out/shot-$1-linux.log" || fail "the Linux windowed run ($1) failed"
  QUILLMARSH_PRESENT=$1 run_windows "$exe" --seed 1 --script "$(winpath "$out/shot-$1-windows.txt")" \
    >"$out/shot-$1-windows.answers" 2>"$out/shot-$1-windows.log"
  # Each build says how it draws; both must have drawn the way asked.
  local build figures
  for build in linux windows; do
    grep -q "^Drawing into a $1 " <(tr -d '\r' <"$out/shot-$1-$build.log") ||
      fail "the $build build did not draw into a $1: $(grep -a 'Drawing into' "$out/shot-$1-$build.log")"
  done
  if figures=$(/usr/bin/python3 "$here/png_diff.py" --max-share 0.01 --max-difference 32 \
      "$out/journey-$1-linux.png" "$out/journey-$1-windows.png"); then
    pass "windowed journey ($1), Windows against Linux: $figures"
  else
    fail "windowed journey ($1), Windows against Linux: $figures"
  fi
}
shot surface
shot texture

if ((failures)); then
  echo "wine-test: $failures check(s) failed; see $out" >&2
  exit 1
fi
echo "wine-test: all checks passed; answers, logs and screenshots in $out"
