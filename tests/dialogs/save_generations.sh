# Sourced by the save stress tests (kill_during_save.sh, two_games_one_folder.sh):
# the driver lines that open the journey, and the values of one save generation.

# The opening message: one tap hurries it, the next closes it (the journey's
# controls wait while a message is printing or waiting).
setup='frames 1
set language "English"
goto mainGameScreen
wait 8000
tap [Continue...]
wait 1000
tap [Continue...]'
setup_lines=$(wc -l <<<"$setup")

# The six `set`s of generation $1: gold, both potions, food, the unicorn's id
# and every heroine's HP are all g, so a mix of two saves shows as two numbers.
set_generation() {
  local g=$1 h
  printf 'set gold %d\nset HPpotions %d\nset MPpotions %d\nset KGofFood %d\n' "$g" "$g" "$g" "$g"
  printf 'set unicorns [{"id":%d,"hp":50,"alive":true}]\nset characters [' "$g"
  for h in 1 2 3 4 5; do
    printf '{"name":"H%d","isAlive":true,"HP":%d,"maxHP":100,"MP":100,"maxMP":100,"isCursed":false}' "$h" "$g"
    ((h < 5)) && printf ','
  done
  printf ']\n'
}
