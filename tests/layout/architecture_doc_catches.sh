#!/usr/bin/env bash
# The architecture page's check (tools/check_architecture_doc.py) on small
# trees: each way the page or its pictures' sources fall behind the code is
# caught and named, and a page that matches passes.
#   architecture_doc_catches.sh CHECK-SCRIPT WORK-DIR
set -euo pipefail
check=$1
work=$2/architecture_doc_check
rm -rf "$work"
failures=0
n=0

# make_tree DIR: engine/ with one room, src/ with the shared room, and a page
# and two diagrams that show them.
make_tree() {
  mkdir -p "$1/engine/core" "$1/src/game" "$1/docs/architecture"
  printf 'inline constexpr char title[] = "title";\ninline constexpr char sotryOrSkipStory[] = "sotryOrSkipStory";\n' \
    >"$1/src/game/scene_names.h"
  printf -- '- `engine/`: the engine.\n- `engine/core/`: values.\n- `src/game/`: shared; see `src/game/scene_names.h`.\n' \
    >"$1/docs/architecture.md"
  printf 'digraph r {\n    "engine" [label="engine"];\n    "src/game" -> "engine" -> "engine/core";\n}\n' \
    >"$1/docs/architecture/rooms.dot"
  printf 'digraph f {\n    start [shape=point];\n"title";\n"sotryOrSkipStory" [label="x"];\n    start -> "title" -> "sotryOrSkipStory";\n}\n' \
    >"$1/docs/architecture/scene-flow.dot"
}

make_tree "$work/clean"
if ! out=$("$check" "$work/clean"); then
  echo "FAIL: a page that matches the tree is refused:"; echo "$out"; failures=$((failures + 1))
fi

# what to do to a clean tree | the fault the check must name
cases=(
  'mkdir src/hunt|docs/architecture.md: room src/hunt/ is missing'
  'mkdir src/hunt|docs/architecture/rooms.dot: room src/hunt/ is missing'
  'mkdir engine/audio|docs/architecture.md: room engine/audio/ is missing'
  'echo "- \`src/gone/\`: was here." >>docs/architecture.md|docs/architecture.md: room src/gone/ does not exist'
  'sed -i "s#}#    \"engine/gone\";\\n}#" docs/architecture/rooms.dot|docs/architecture/rooms.dot: room engine/gone/ does not exist'
  'echo "inline constexpr char menu[] = \"menu\";" >>src/game/scene_names.h|docs/architecture/scene-flow.dot: scene menu is missing'
  'sed -i "s#^\"title\";#\"titel\";#" docs/architecture/scene-flow.dot|docs/architecture/scene-flow.dot: scene title is missing'
  'sed -i "s#^\"title\";#\"title\";\\n\"ghost\";#" docs/architecture/scene-flow.dot|docs/architecture/scene-flow.dot: ghost is not a scene name'
  'rm docs/architecture/scene-flow.dot|/docs/architecture/scene-flow.dot: missing'
  'mkdir -p src/a src/b && touch src/b/x.h && echo "#include \"b/x.h\"" >src/a/y.cpp|docs/architecture/rooms.dot: src/a includes src/b, no arrow shows it'
  'mkdir -p src/a src/b && sed -i "s#}#    \"src/a\" -> { \"src/b\" };\n}#" docs/architecture/rooms.dot|docs/architecture/rooms.dot: the arrow src/a -> src/b is no include'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r change expected <<<"$entry"
  tree="$work/case$((++n))"
  make_tree "$tree"
  (cd "$tree" && eval "$change")
  if out=$("$check" "$tree"); then
    echo "FAIL: '$change' passes the check"; failures=$((failures + 1))
  elif ! grep -qF -- "$expected" <<<"$out"; then
    echo "FAIL: '$change' is not named as '$expected'; the check said:"; echo "$out"; failures=$((failures + 1))
  fi
done

if ((failures)); then
  echo "$failures of $((n + 1)) checks failed"; exit 1
fi
echo "architecture page check: all faults caught"
