#!/usr/bin/env bash
# What the game writes (--record, the driver's screenshot, the level editor's
# Save), and the script it reads, given paths that are not plain files: a FIFO
# with no reader, a device, a file no write reaches, a directory.
# Nothing may block, nothing may fail in silence: a refused --record or --script
# ends the run with one clear error line and status 1, a refused screenshot
# answers {"ok":false,...} and the run goes on, and a recording that fails while
# the game runs is logged once and ends the run with status 1.
#   writers_and_paths.sh QUILLMARSH_BINARY WORKDIR
set -uo pipefail
game=$1
work=$2/writers-and-paths
rm -rf "$work"
mkdir -p "$work/docs" "$work/dir"
mkfifo "$work/fifo"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# row NAME STATUS TEXT STDIN [OPTION...]: the run, fed STDIN, ends with STATUS
# within 20 s and its output (answers and log) holds the line TEXT, or a line
# that starts with it when TEXT ends in "...".
row() {
  local name=$1 status=$2 text=$3 input=$4
  shift 4
  local out got
  out=$(printf '%s' "$input" | timeout 20 "$game" --headless --documents "$work/docs" "$@" 2>&1)
  got=$?
  if ((got == 124)); then
    fail "$name: still running after 20 s (blocked)"
  elif ((got != status)); then
    fail "$name: status $got, not $status: $out"
  elif ! has_line "$text" "$out"; then
    fail "$name: no line \"$text\" in: $out"
  fi
}

has_line() {
  local text=$1 line
  while IFS= read -r line; do
    if [[ $text == *... ]]; then
      [[ $line == "${text%...}"* ]] && return 0
    elif [[ $line == "$text" ]]; then
      return 0
    fi
  done <<<"$2"
  return 1
}

after=$'scene\n'  # a command after the refused one: the run goes on
goes_on='{"ok":true,"scene":"title"}'
for target in fifo:"$work/fifo" device:/dev/full directory:"$work/dir"; do
  kind=${target%%:*} path=${target#*:}
  row "--record to a $kind" 1 "ERROR: cannot write the recording $path: not a regular file" "$after" --record "$path"
  row "screenshot to a $kind" 0 "{\"ok\":false,\"error\":\"screenshot $path: not a regular file\"}" \
    "screenshot $path"$'\n'"$after" --seed 1
  row "screenshot to a $kind, then" 0 "$goes_on" "screenshot $path"$'\n'"$after" --seed 1
done
# The level editor's Save, into a level.json that is no file: its log says why.
editor=$'set language "English"\ngoto levelEditor\nwait 30000\ntap [Continue...]\ntap Save\n'
for kind in FIFO directory; do
  docs=$work/editor-$kind
  mkdir -p "$docs"
  if [[ $kind == FIFO ]]; then mkfifo "$docs/level.json"; else mkdir "$docs/level.json"; fi
  row "the editor's Save to a $kind" 0 "Error saving level: $docs/level.json: a $kind, not a file" \
    "$editor" --seed 1 --documents "$docs"
done

# A regular file that takes no write: refused at the open (a user) or at the
# first line (root), with the system's reason.
row "--record to /proc/version" 1 "ERROR: cannot write the recording /proc/version: ..." \
  "$after" --record /proc/version
row "screenshot to /proc/version" 0 '{"ok":false,"error":"screenshot /proc/version: ...' \
  "screenshot /proc/version"$'\n'"$after" --seed 1
row "--record in a missing folder" 1 "ERROR: cannot write the recording $work/none/record.txt: No such file or directory" \
  "$after" --record "$work/none/record.txt"
row "--script a directory" 1 "ERROR: cannot read the script $work/dir: a directory" "" --script "$work/dir"
row "screenshot to a plain file" 0 "{\"ok\":true,\"file\":\"$work/shot.png\"}" "screenshot $work/shot.png"$'\n' --seed 1
row "--record to a plain file" 0 "$goes_on" "$after" --record "$work/record.txt"

# A recording that stops while the game runs (the file may grow to 1 KiB here):
# one log line, then the game plays on to its end, which reports the failure.
many=$(for i in $(seq 1 200); do echo "mouse $i 100"; echo "frames 1"; done)
out=$( (trap '' XFSZ; ulimit -f 1; printf '%s\nscene\n' "$many" |
  timeout 20 "$game" --headless --documents "$work/docs" --record "$work/cut.txt" 2>&1))
got=$?
logged=$(grep -cxF "ERROR: the recording $work/cut.txt stopped: it cannot be written any more" <<<"$out")
((got == 1)) || fail "a recording cut short: status $got, not 1"
((logged == 1)) || fail "a recording cut short: logged $logged times, not once: $(grep -i record <<<"$out")"
grep -qxF "$goes_on" <<<"$out" || fail "a recording cut short: the game did not play on to its end"

((failures == 0)) || exit 1
echo "ok: every writer refuses paths that are not plain files, and no failure is silent"
