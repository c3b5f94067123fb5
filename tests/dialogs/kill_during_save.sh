#!/usr/bin/env bash
# Kills the game at random moments while it saves, again and again, and checks
# after each kill that the next start loads exactly the last save that
# finished or exactly the one that was under way, never a mix of the two.
#   kill_during_save.sh QUILLMARSH_BINARY WORKDIR [KILLS]
#
# Every save is a generation g: gold, both potions, food, the unicorn's id and
# every heroine's HP are all g, so a mix of two saves shows as two numbers. The
# saver runs many saves in a row (each flushes its files, so saving is most of
# its time) and is killed with SIGKILL after a random delay. The checker then
# starts the game on the same documents (the start finishes or undoes the
# interrupted save), loads, and reads the six values back.
set -uo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: $0 QUILLMARSH_BINARY WORKDIR [KILLS]" >&2
  exit 2
fi
binary=$1
work=$2
kills=${3:-20}
saves_per_run=400
docs="$work/docs"
rm -rf "$work"
mkdir -p "$docs"

source "$(dirname "$0")/save_generations.sh"
lines_per_save=8  # six sets, then Save and its answer

# The saver's script for generations first .. first + saves_per_run - 1.
saver_script() {
  local first=$1 g
  echo "$setup"
  for ((g = first; g < first + saves_per_run; g++)); do
    set_generation "$g"
    # No Continue: the game stays paused under the message, so no random event
    # changes a value between two saves.
    printf 'tap Save\ntap ✔\n'
  done
}

checker_script() {
  echo "$setup"
  printf 'tap Load\ntap ✔\nconsole\nget gold\nget HPpotions\nget MPpotions\nget KGofFood\nget unicorns\nget characters\n'
}
checker_script >"$work/checker.txt"

fail() {
  echo "FAIL after kill $1: $2" >&2
  exit 1
}

last=0               # the generation the previous check loaded, 0 for none yet
interrupted=0        # kills that left temporaries or the marker behind (a save under way)
committed=0          # of those, kills after the commit marker was written
loaded_new=0         # checks that loaded the save under way
for ((k = 1; k <= kills; k++)); do
  first=$((k * 1000))
  saver_script "$first" >"$work/saver.txt"
  "$binary" --headless --seed "$k" --documents "$docs" --script "$work/saver.txt" \
    >"$work/saver.out" 2>"$work/saver.err" &
  pid=$!
  # Start-up takes some 0.1 s; a run of saves longer than the longest delay.
  sleep "0.$((100 + RANDOM % 900))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  ((status == 137)) || fail "$k" "the saver ended by itself (status $status) before the kill; it needs more saves"

  if ls "$docs" | grep -qE '\.saving$|^saveFiles\.commit$'; then interrupted=$((interrupted + 1)); fi
  if [[ -e "$docs/saveFiles.commit" ]]; then committed=$((committed + 1)); fi

  # The last generation whose save had answered: its "tap ✔" line, the last of its lines, was written.
  answered=$(wc -l <"$work/saver.out")
  done_here=$(((answered - setup_lines) / lines_per_save))
  old=$last
  ((done_here > 0)) && old=$((first + done_here - 1))
  under_way=$((first + done_here))

  "$binary" --headless --seed 1 --documents "$docs" --script "$work/checker.txt" \
    >"$work/checker.out" 2>"$work/checker.err" || fail "$k" "the checker failed"
  answers=$(tail -n +$((setup_lines + 3)) "$work/checker.out")
  if grep -q 'Error loading game' <<<"$answers"; then
    ((old == 0)) || fail "$k" "no save loads, though generation $old had been saved"
    ls "$docs" | grep -q '^save' && fail "$k" "no save loads, yet save files are left: $(ls "$docs")"
    continue
  fi
  grep -q 'Load succesful!' <<<"$answers" || fail "$k" "the load said neither success nor error: $answers"
  # The six generations the load gave, one per line.
  values=$(tail -n 6 <<<"$answers" | grep -oE '"(value|id|HP)":[0-9]+' | grep -oE '[0-9]+$' | sort -u)
  [[ $(wc -l <<<"$values") -eq 1 ]] || fail "$k" "a mix of saves: generations $(tr '\n' ' ' <<<"$values")"
  g=$values
  [[ $g -eq $old || $g -eq $under_way ]] ||
    fail "$k" "loaded generation $g; the last finished save was $old, the one under way $under_way"
  ((g == under_way)) && loaded_new=$((loaded_new + 1))
  # The lock file stays: only the lock on it comes and goes.
  ls "$docs" | grep -qvE '^save[A-Za-z]+File\.json$|^saveFiles\.lock$' && fail "$k" "left behind after the start: $(ls "$docs")"
  last=$g
done

((interrupted > 0)) || fail "$kills" "no kill landed during a save: nothing was tested"
echo "kills: $kills; during a save: $interrupted; of those after its commit marker: $committed;" \
  "loads of the save under way: $loaded_new; every load whole"
