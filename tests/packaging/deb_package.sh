#!/usr/bin/env bash
# The Debian package, as a new user would get it: CPack makes it from the build,
# lintian (--pedantic -E) finds no error or warning that the package does not
# override with a reason, its control data names the runtime packages, its
# changelog is at the package's version, and, unpacked into a scratch root
# (no root install needed), the game starts from its menu entry's command, plays
# from the title into the journey, makes its documents folder in the XDG data
# folder and writes nothing inside the unpacked tree or elsewhere in the home.
#   deb_package.sh BUILD_DIR WORKDIR
set -uo pipefail
build=$1
work=$2/deb-package
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/out" "$work/root" "$work/home"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/out/quillmarsh_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one quillmarsh_*.deb in $work/out"
deb=${debs[0]}

lintian --pedantic -E -I --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports errors or warnings (not overridden) for $(basename "$deb")"; }

info=$(dpkg-deb -I "$deb") || fail "dpkg-deb -I cannot read $deb"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
               fonts-horai-umefont fonts-dejavu-core; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -q '^ Section: games$' <<<"$info" || fail "the section is not games"
version=$(sed -n 's/^ Version: //p' <<<"$info")

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
root=$work/root
for file in usr/games/quillmarsh usr/share/applications/quillmarsh.desktop \
            usr/share/metainfo/io.github.quillmarsh.Quillmarsh.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/quillmarsh.png usr/share/icons/hicolor/64x64/apps/quillmarsh.png \
            usr/share/icons/hicolor/128x128/apps/quillmarsh.png usr/share/icons/hicolor/256x256/apps/quillmarsh.png \
            usr/share/icons/hicolor/scalable/apps/quillmarsh.svg usr/share/quillmarsh/level.json \
            usr/share/doc/quillmarsh/copyright usr/share/man/man6/quillmarsh.6.gz; do
  [[ -e $root/$file ]] || fail "the package has no /$file"
done
# The console font is fonts-horai-umefont's own file, not a copy, by a relative link.
font=$root/usr/share/quillmarsh/fonts/ume-tgc5.ttf
[[ -L $font && $(readlink "$font") == ../../fonts/truetype/horai-umefont/ume-tgc5.ttf ]] ||
  fail "fonts/ume-tgc5.ttf is not a relative link to the font package's file: $(readlink "$font")"
[[ -f /usr/share/fonts/truetype/horai-umefont/ume-tgc5.ttf && $(realpath -m "/usr/share/quillmarsh/fonts/$(readlink "$font")") == \
   /usr/share/fonts/truetype/horai-umefont/ume-tgc5.ttf ]] || fail "the font's link does not lead to the installed font"
changelog=$(zcat "$root/usr/share/doc/quillmarsh/changelog.gz" | head -n 1)
[[ $changelog == "quillmarsh ($version) "* ]] || fail "the changelog's last entry is not $version: $changelog"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quillmarsh.desktop")
[[ -x $root/usr/games/$exec_line ]] || fail "the menu entry runs \"$exec_line\", which the package does not hold"
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/quillmarsh.desktop")
for size in 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  [[ -f $png ]] || fail "no ${size}x$size icon named \"$icon\""
  # Width and height are the big-endian words at bytes 16 to 23 of a PNG.
  [[ $(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs) == "$size $size" ]] || fail "$png is not $size x $size"
done
grep -q '<launchable type="desktop-id">quillmarsh.desktop</launchable>' \
  "$root/usr/share/metainfo/io.github.quillmarsh.Quillmarsh.metainfo.xml" || fail "the metadata does not launch the menu entry"

# The font package the package depends on, where apt would have installed it.
umefont=/usr/share/fonts/truetype/horai-umefont/ume-tgc5.ttf
mkdir -p "$root${umefont%/*}" && ln -s "$umefont" "$root$umefont"
(cd "$root" && find . -printf '%p %s %T@\n' | sort) >"$work/before"
script=$work/title_to_journey.txt
cat >"$script" <<'SCRIPT'
wait 5600
scene
tap English
wait 400
tap Normal
tap Skip story
frames 2
scene
quit
SCRIPT
answers=$(cd "$work/home" && env -u XDG_DATA_HOME HOME="$work/home" \
  "$root/usr/games/$exec_line" --headless --seed 1 --script "$script" 2>"$work/game.log")
status=$?
((status == 0)) || { cat "$work/game.log"; fail "the unpacked game exited with $status"; }
grep -q '"scene":"menu"' <<<"$answers" || fail "no menu after the title: $answers"
grep -q '"scene":"mainGameScreen"' <<<"$answers" || fail "the journey did not start: $answers"
[[ -d $work/home/.local/share/quillmarsh ]] || fail "no documents folder in ~/.local/share/quillmarsh"
(cd "$root" && find . -printf '%p %s %T@\n' | sort) >"$work/after"
diff "$work/before" "$work/after" >"$work/written" || fail "the game wrote in its install tree: $(cat "$work/written")"
[[ -z $(ls -A "$work/home" | grep -v '^\.local$') ]] || fail "the game wrote outside its data folder: $(ls -A "$work/home")"
echo "ok: $(basename "$deb"): Depends: $depends"
