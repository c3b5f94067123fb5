#!/usr/bin/env bash
# A driver input whose line never ends (a script of /dev/zero, a program that
# never sends a newline) is answered with an error once the line passes the
# limit, and the game's memory stays where it was while the rest streams past.
# The same for standard input: the line is refused, and the next line answered.
#   endless_line.sh QUILLMARSH_BINARY WORKDIR
set -uo pipefail
game=$1
work=$2/endless-line
rm -rf "$work"
mkdir -p "$work/docs"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

"$game" --headless --documents "$work/docs" --script /dev/zero >"$work/answers.txt" 2>"$work/log.txt" &
pid=$!
# The first answer comes once the limit (about 16 MiB) has been read; a game
# that holds the line grows by about 1 GB/s, so the wait stops at 512 MB.
for _ in $(seq 1 200); do
  [[ -s $work/answers.txt ]] && break
  (($(resident_kb "$pid") < 512 * 1024)) || break
  sleep 0.1
done
early=$(resident_kb "$pid")
for _ in $(seq 1 30); do
  (($(resident_kb "$pid") < 512 * 1024)) || break
  sleep 0.1
done
late=$(resident_kb "$pid")
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
answer=$(head -n 1 "$work/answers.txt")
[[ $answer == '{"ok":false,"error":"line too long: over '*' bytes, skipped to its end"}' ]] ||
  fail "--script /dev/zero answered: $(head -c 200 <<<"$answer")"
grown=$(((late - early) / 1024))
echo "# --script /dev/zero: ${early} kB resident after the first answer, ${late} kB 3 s later"
((early > 0 && grown < 32 && late < 512 * 1024)) || fail "--script /dev/zero grew by $grown MB in 3 s, to $late kB"

# Standard input: 20 MiB without a newline, then a newline and a command.
answers=$( (head -c $((20 << 20)) /dev/zero | tr '\0' 'x'; printf '\nscene\n') |
  timeout 60 "$game" --headless --documents "$work/docs" 2>/dev/null)
expected='{"ok":false,"error":"line too long: over '*' bytes, skipped to its end"}'
[[ $(sed -n 1p <<<"$answers") == $expected ]] || fail "a long line on stdin answered: $(head -c 200 <<<"$answers")"
[[ $(sed -n 2p <<<"$answers") == '{"ok":true,"scene":"title"}' ]] || fail "the line after it answered: $(sed -n 2p <<<"$answers")"

((failures == 0)) || exit 1
echo "ok: an endless line is refused in bounded memory, and the next line answered"
