#!/usr/bin/env bash
# Two games save over and over into one documents folder while a third loads
# from it over and over, for a few seconds; every load that says "Load
# succesful!" must give one whole save, never a mix of two.
#   two_games_one_folder.sh QUILLMARSH_BINARY WORKDIR [SECONDS]
#
# Every save is a generation g: gold, both potions, food, the unicorn's id and
# every heroine's HP are all g, so a mix of two saves shows as two numbers. The
# first saver's generations start at 1000000, the second's at 2000000. A game
# that finds the folder busy for too long says "Error saving game." or "Error
# loading game." and changes nothing, which is allowed; enough of each must
# succeed for the run to have tested anything.
set -uo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: $0 QUILLMARSH_BINARY WORKDIR [SECONDS]" >&2
  exit 2
fi
binary=$1
work=$2
seconds=${3:-4}
docs="$work/docs"
rm -rf "$work"
mkdir -p "$docs"

source "$(dirname "$0")/save_generations.sh"
lines_per_load=9  # Load, its answer, console and six gets

# One save of generation $1. No Continue: the game stays paused under the
# message, so no random event changes a value between two saves.
one_save() {
  set_generation "$1"
  printf 'tap Save\ntap ✔\nconsole\n'
}

saver_script() {
  local g
  echo "$setup"
  for ((g = $1; g < $1 + 1000; g++)); do one_save "$g"; done
}

loader_script() {
  local i
  echo "$setup"
  for ((i = 0; i < 3000; i++)); do
    printf 'tap Load\ntap ✔\nconsole\nget gold\nget HPpotions\nget MPpotions\nget KGofFood\nget unicorns\nget characters\n'
  done
}

saver_script 1000000 >"$work/saver1.txt"
saver_script 2000000 >"$work/saver2.txt"
loader_script >"$work/loader.txt"

# A first save, so that the loader has something from its first load on.
{ echo "$setup"; one_save 3000000; } | "$binary" --headless --seed 1 --documents "$docs" >/dev/null 2>&1

pids=()
for who in saver1 saver2 loader; do
  "$binary" --headless --seed 1 --documents "$docs" --script "$work/$who.txt" >"$work/$who.out" 2>"$work/$who.err" &
  pids+=($!)
done
sleep "$seconds"
for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done

fail() {
  echo "FAIL: $1" >&2
  exit 1
}

# The loader's answers, one load to a group of lines; a group the kill cut
# short is left out. Prints "loads whole refused", or "FAULT ..." for the first
# load that is neither a whole save nor a refusal.
verdict=$(tail -n +$((setup_lines + 1)) "$work/loader.out" | awk -v per="$lines_per_load" '
  { group[(NR - 1) % per] = $0 }
  NR % per == 0 {
    load = NR / per
    if (group[2] ~ /Error loading game\./) { refused++; next }
    if (group[2] !~ /Load succesful!/) { print "FAULT load " load " said neither success nor error"; faulted = 1; exit }
    delete seen; n = 0
    for (i = 3; i < per; i++) {
      line = group[i]
      while (match(line, /"(value|id|HP)":[0-9]+/)) {
        v = substr(line, RSTART, RLENGTH); sub(/.*:/, "", v)
        if (!(v in seen)) { seen[v] = 1; n++; g = v }
        line = substr(line, RSTART + RLENGTH)
      }
    }
    if (n != 1) { printf "FAULT load %d gave a mix of saves: generations", load; for (v in seen) printf " %s", v; print ""; faulted = 1; exit }
    if (g + 0 < 1000000) { print "FAULT load " load " gave generation " g ", which no game saved"; faulted = 1; exit }
    whole++
  }
  END { if (!faulted) print int(NR / per), whole + 0, refused + 0 }')
[[ $verdict == FAULT* ]] && fail "${verdict#FAULT }"
read -r loads whole refused <<<"$(tail -n 1 <<<"$verdict")"
echo "loader: $loads loads, $whole whole, $refused said \"Error loading game.\""
saves_ok=0
for who in saver1 saver2; do
  n=$(grep -c 'Save succesful!' "$work/$who.out")
  echo "$who: $n saves succeeded, $(grep -c 'Error saving game.' "$work/$who.out") said \"Error saving game.\""
  saves_ok=$((saves_ok + n))
  ((n > 0)) || fail "$who saved nothing: $(grep -m 3 Error "$work/$who.err")"
done

((whole >= 10)) || fail "only $whole loads succeeded: nothing was tested"
ls "$docs" | grep -qvE '^save[A-Za-z]+File\.json$|^saveFiles\.(lock|commit)$|\.saving$' &&
  fail "something strange is left in the folder: $(ls "$docs")"
echo "two games on one folder: $saves_ok saves and $whole loads, every load whole"
