#!/usr/bin/env bash
# The program's own options: --version prints the build's version, --help the
# options, and an unknown option one error line and the help, with status 2;
# --record writes a script that --script replays, or fails with status 1, and
# a record that is the script itself (by name, link or hard link) is refused
# with status 2 before anything is written; a --maker-page that is no web
# page address is refused with one log line.
#   command_line.sh QUILLMARSH_BINARY VERSION WORKDIR
set -uo pipefail
game=$1
version=$2
work=$3/command-line
rm -rf "$work"
mkdir -p "$work/docs" "$work/replay-docs"
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$game" --version) || fail "--version exited with $?"
[[ $out == "quillmarsh $version" ]] || fail "--version printed \"$out\", not \"quillmarsh $version\""

help=$("$game" --help) || fail "--help exited with $?"
for option in --headless --seed --documents --resources --script --record --maker-page --version --help; do
  grep -q -- "^  $option" <<<"$help" || fail "--help does not list $option"
done

err=$("$game" --no-such-option 2>&1 >/dev/null)
status=$?
[[ $status -eq 2 ]] || fail "an unknown option exited with $status, not 2"
[[ $(head -n1 <<<"$err") == "ERROR: unknown option --no-such-option" ]] || fail "first line: $(head -n1 <<<"$err")"
[[ $(tail -n +2 <<<"$err") == "$help" ]] || fail "the help does not follow the error line"
err=$("$game" --headless --documents "$work/docs" --record "$work/no-such-dir/record.txt" </dev/null 2>&1)
status=$?
[[ $status -eq 1 && $(wc -l <<<"$err") -eq 1 ]] || fail "an unwritable record gave status $status: $err"

printf 'wait 100\nscene\n' >"$work/script.txt"
ln -s script.txt "$work/link.txt"
ln "$work/script.txt" "$work/hard.txt"
for record in "$work/script.txt" "$work/link.txt" "$work/hard.txt"; do
  err=$(timeout 20 "$game" --headless --documents "$work/docs" --script "$work/script.txt" --record "$record" 2>&1)
  status=$?
  [[ $status -eq 2 ]] || fail "--record $record onto the script exited with $status, not 2: $(head -c 300 <<<"$err")"
  [[ $err == "ERROR: --record $record is the --script file itself" ]] || fail "--record onto the script said: $err"
  [[ $(cat "$work/script.txt") == $'wait 100\nscene' ]] || fail "--record $record changed the script"
done

# A maker's page that is no web page is refused with one line, and the run goes on.
err=$(echo quit | "$game" --headless --documents "$work/docs" --maker-page "javascript:opener.document.title='pwned'" 2>&1 >/dev/null)
status=$?
[[ $status -eq 0 ]] || fail "a refused --maker-page exited with $status"
[[ $(grep -c "refused the maker's page" <<<"$err") -eq 1 ]] || fail "a refused --maker-page logged: $err"
grep -qF "ERROR: refused the maker's page \"javascript:opener.document.title='pwned'\": not an absolute http or https address; the game opens https://" <<<"$err" ||
  fail "a refused --maker-page logged: $err"

# A headless game recorded from standard input, then replayed from the file:
# the questions asked at the end (not recorded) answer the same.
queries=$'frames 0\nscene\nstate\nconsole\nget gold\n'
recorded=$(printf 'wait 5600\ntap English\nwait 400\ntap Normal\ntap Skip story\nwait 1000\n%s' "$queries" |
  "$game" --headless --documents "$work/docs" --record "$work/record.txt" 2>/dev/null | tail -n 5) ||
  fail "the recorded run exited with $?"
replayed=$("$game" --headless --documents "$work/replay-docs" \
  --script <(cat "$work/record.txt"; printf '%s' "$queries") 2>/dev/null | tail -n 5)
grep -q '"scene":"mainGameScreen"' <<<"$recorded" || fail "the recorded run did not reach the journey: $recorded"
[[ $recorded == "$replayed" ]] || fail $'the replay differs.\nrecorded:\n'"$recorded"$'\nreplayed:\n'"$replayed"
echo "ok: --version, --help, an unknown option, --record, --record onto the script, --maker-page"
