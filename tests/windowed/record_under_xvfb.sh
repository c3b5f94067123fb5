#!/usr/bin/env bash
# A windowed game, recorded, replays headless to the same state. Under a
# virtual X server the game runs in its window with --record while xdotool
# moves the real mouse, clicks "English" on the menu and presses keys; a short
# driver script only lets time pass and reads the state at the end. The record,
# replayed with --headless, must read exactly the same.
#   record_under_xvfb.sh QUILLMARSH_BINARY WORKDIR
set -uo pipefail
binary=$1
work=$2/record-under-xvfb
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (tools/install-deps.sh installs xvfb)"
command -v xdotool >/dev/null || fail "xdotool is missing (tools/install-deps.sh installs it)"
rm -rf "$work"
mkdir -p "$work/docs" "$work/replay-docs"

queries=$'frames 0\nscene\nstate\nconsole\nget language\nget gold\n'
printf 'wait 9000\n%squit\n' "$queries" >"$work/drive.txt"

# Runs inside the X server: the game, and the player's hands.
cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
work=$1
binary=$2
"$binary" --seed 5 --documents "$work/docs" --script "$work/drive.txt" --record "$work/record.txt" \
  >"$work/windowed.out" 2>"$work/windowed.log" &
game=$!
xdotool search --sync --name '^Quillmarsh$' >/dev/null
xdotool mousemove 300 300
sleep 6.5  # the title gives way to the menu after 5.5 s of play
# The window is the screen's size at its top left, so screen and content coordinates agree.
xdotool mousemove 700 470 mousemove 862 470 click 1
sleep 0.5
xdotool key a key Return mousemove 1000 800
wait $game
SESSION
chmod +x "$work/session.sh"
SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1724x1024x24" "$work/session.sh" "$work" "$binary" ||
  { cat "$work/windowed.log"; fail "the windowed session failed"; }

record=$work/record.txt
[[ -s $record ]] || fail "no record"
grep -q '^seed 5$' "$record" || fail "the record does not start the generator with the run's seed"
grep -q '^touch ended 862 470 1 tap$' "$record" || fail "the click on English is not in the record: $(cat "$record")"
grep -q '^key a down$' "$record" || fail "the key press is not in the record"
grep -q '"scene":"chooseDifficulty"' "$work/windowed.out" || fail "the click did not reach the menu: $(cat "$work/windowed.out")"

replayed=$( (cat "$record"; printf '%s' "$queries") |
  "$binary" --headless --documents "$work/replay-docs" 2>"$work/replay.log" | tail -n 6)
windowed=$(sed -n '2,7p' "$work/windowed.out")
[[ $replayed == "$windowed" ]] || fail $'the replay differs.\nwindowed:\n'"$windowed"$'\nreplayed:\n'"$replayed"
echo "ok: $(grep -c . "$record") recorded lines replay to the same state"
