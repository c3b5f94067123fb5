#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh Wine prefix under Xvfb for a user
# whose name is not ASCII, as a player without administrator rights uses it.
#   tests/windows/run-installer-test.sh LINUX-BINARY SETUP-EXE WINDOWS-ZIP [OUTPUT-DIR]
# (tools/build-windows.sh --test builds them and calls this.) Checks:
#   1. a silent install (/S) puts the zip's folder, byte for byte, and its
#      uninstaller into %LOCALAPPDATA%\Programs\Quillmarsh;
#   2. a Start-menu shortcut to the game with the game's icon;
#   3. the user's installed-programs entry (HKCU) with the version, the
#      publisher, the size and the uninstaller;
#   4. the installed game, headless, answers the same script as the Linux
#      build, line for line, and saves in %APPDATA%\quillmarsh;
#   5. a silent uninstall leaves nothing of the install (files, shortcut,
#      registry entry) and the saves as they were.
# Leaves the answers and the listings in OUTPUT-DIR (default
# build-windows/installer-test).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_prefix.sh"
wine_under_xvfb "$@"
(($# >= 3)) || { sed -n '2,/^set -e/p' "$0" | sed 's/^# \{0,1\}//;/^set -e/d'; exit 2; }
linux="$(realpath "$1")"
setup="$(realpath "$2")"
zip="$(realpath "$3")"
out="$(realpath -m "${4:-build-windows/installer-test}")"
rm -rf "$out"
mkdir -p "$out"
wine_fresh_prefix "$out"
installed="$wine_home/AppData/Local/Programs/Quillmarsh"
shortcut="$wine_appdata/Microsoft/Windows/Start Menu/Programs/Quillmarsh.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmarsh'
saves="$wine_appdata/quillmarsh"
version=$("$linux" --version | sed 's/^quillmarsh //')
# Everything under the user's folder but %TEMP%, which belongs to Windows: the
# uninstaller runs from a copy there, and leaves its emptied folder for Windows
# to clear (Wine does not, at its restart).
listing() { (cd "$wine_home" && find . ! -path './Temp*' | LC_ALL=C sort); }
listing >"$out/before.txt"

# 1. The silent install, as the user.
wine "$setup" /S >/dev/null 2>&1 || fail "the installer exited with $?"
wineserver -w
unzip -q "$zip" -d "$out/zip"
if [[ -f "$installed/quillmarsh.exe" ]]; then
  diff -r "$out/zip/Quillmarsh" "$installed" >"$out/installed.diff" 2>&1 || true
  if [[ "$(grep -v "^Only in $installed: uninstall.exe$" "$out/installed.diff")" == "" ]]; then
    pass "installed into %LOCALAPPDATA%\\Programs\\Quillmarsh: the zip's folder and its uninstaller"
  else
    fail "the installed folder differs from the zip's: $(head -n 5 "$out/installed.diff")"
  fi
  [[ -f "$installed/uninstall.exe" ]] || fail "no uninstall.exe in the installed folder"
else
  fail "nothing installed in $installed"
fi

# 2. The shortcut: a link whose target and icon are the installed game
# (liblnk's lnkinfo reads it).
lnkinfo "$shortcut" >"$out/shortcut.txt" 2>&1 || true
if grep -q 'Local path.*\\Programs\\Quillmarsh\\quillmarsh\.exe$' "$out/shortcut.txt" &&
   grep -q 'Icon location.*\\Programs\\Quillmarsh\\quillmarsh\.exe$' "$out/shortcut.txt"; then
  pass "a Start-menu shortcut to the game, with its icon"
else
  fail "no Start-menu shortcut to the game with its icon in $shortcut: $(head -n 3 "$out/shortcut.txt")"
fi

# 3. The installed-programs entry.
wine reg query "$key" 2>/dev/null | tr -d '\r' >"$out/registry.txt" || true
value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$out/registry.txt"; }
size_kib=$(du -sk --apparent-size "$installed" 2>/dev/null | cut -f1 || echo 0)
estimated=$(($(value EstimatedSize) + 0))
before=$failures
[[ "$(value DisplayName)" == "Quillmarsh" ]] || fail "DisplayName is \"$(value DisplayName)\""
[[ "$(value DisplayVersion)" == "$version" ]] || fail "DisplayVersion is \"$(value DisplayVersion)\", not $version"
[[ "$(value Publisher)" == "The Quillmarsh developers" ]] || fail "Publisher is \"$(value Publisher)\""
[[ "$(value UninstallString)" == *'\Programs\Quillmarsh\uninstall.exe"' ]] ||
  fail "UninstallString is \"$(value UninstallString)\""
# The installer counts the folder as it is on the disk; within a tenth of it.
((estimated > 0 && estimated * 10 >= size_kib * 9 && estimated * 10 <= size_kib * 11)) ||
  fail "EstimatedSize is $estimated KiB, the folder ${size_kib:-?} KiB"
((failures == before)) && pass "HKCU entry: version $version, publisher, $estimated KiB, the uninstaller"

# 4. The installed game plays as the Linux build does.
script="$out/szenario.txt"
cp "$here/journey_shop_save_load.txt" "$script"
"$linux" --headless --seed 1 --documents "$out/linux-documents" --script "$script" \
  >"$out/linux.answers" 2>"$out/linux.log" || fail "the Linux headless run failed"
run_windows "$(winpath "$installed/quillmarsh.exe")" --headless --seed 1 --script "$(winpath "$script")" \
  >"$out/windows.answers" 2>"$out/windows.log"
if diff -u "$out/linux.answers" "$out/windows.answers" >"$out/answers.diff"; then
  pass "the installed game: $(wc -l <"$out/windows.answers") answers, the same as the Linux build's"
else
  fail "the installed game's answers differ from the Linux build's (see $out/answers.diff)"
  head -n 20 "$out/answers.diff" | cut -c1-300 >&2
fi
[[ -s "$saves/saveGoldFile.json" ]] || fail "the installed game saved nothing in $saves"
(cd "$saves" 2>/dev/null && sha256sum ./* >"$out/saves.sha256") || true

# 5. The silent uninstall. The uninstaller runs from a copy in %TEMP%, which
# Windows removes at the next start: wait for it, then start again.
wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller exited with $?"
wineserver -w
wineboot -r >/dev/null 2>&1
wineserver -w
[[ ! -e "$installed" ]] || fail "the uninstall left $(cd "$installed" && find . -mindepth 1 | head -n 3 | xargs)"
[[ ! -e "$shortcut" ]] || fail "the uninstall left the shortcut"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall left the registry entry $key"
listing | grep -v '^\./AppData/Roaming/quillmarsh' >"$out/after.txt"
if diff "$out/before.txt" "$out/after.txt" >"$out/left.diff"; then
  pass "the silent uninstall left nothing of the install"
else
  fail "the uninstall changed the user's folder: $(head -n 5 "$out/left.diff" | xargs)"
fi
if [[ -s "$out/saves.sha256" ]] && (cd "$saves" && sha256sum --quiet -c "$out/saves.sha256"); then
  pass "the saves in %APPDATA%\\quillmarsh are kept"
else
  fail "the uninstall did not keep the saves in $saves"
fi

if ((failures)); then
  echo "wine-test: $failures check(s) of the installer failed; see $out" >&2
  exit 1
fi
echo "wine-test: all checks of the installer passed; answers and listings in $out"
