#!/usr/bin/env bash
# The include check (tools/check_includes.py) on small trees: each rule's fault
# is caught and named, and what the rules allow passes.
#   include_check_catches.sh CHECK-SCRIPT WORK-DIR
set -euo pipefail
check=$1
work=$2/include_check
rm -rf "$work"
failures=0
n=0

# make_tree DIR: a clean tree in the layout's shape.
make_tree() {
  mkdir -p "$1/engine/backend" "$1/engine/files" "$1/src/app" "$1/src/game" "$1/src/journey"
  printf '#pragma once\n' >"$1/engine/backend/backend.h"
  printf '#pragma once\n' >"$1/engine/files/json_file.h"
  printf '#pragma once\n' >"$1/src/app/game_app.h"
  printf '#pragma once\n#include "game/scene_names.h"\n' >"$1/src/game/game_context.h"
  printf '#pragma once\n' >"$1/src/game/scene_names.h"
  # The backend may include SDL and test the platform; the engine may include its backend.
  printf '#include <SDL.h>\n#ifdef _WIN32\n#include <windows.h>\n#endif\n' >"$1/engine/backend/sdl_thing.cpp"
  printf '#include "backend/backend.h"\n#include <csignal>\n#include <filesystem>\n' >"$1/engine/engine.cpp"
  printf '#include "app/game_app.h"\n#include "files/json_file.h"\n#ifndef QUILLMARSH_RESOURCES_RELATIVE\n#endif\n' >"$1/src/app/main.cpp"
  printf '#include "game/game_context.h"\n' >"$1/src/journey/journey.cpp"
}

make_tree "$work/clean"
if ! out=$("$check" "$work/clean"); then
  echo "FAIL: a clean tree is refused:"; echo "$out"; failures=$((failures + 1))
fi

# file | its text | the fault the check must name
cases=(
  'engine/files/json_file.cpp|#include "game/game_context.h"|engine/files/json_file.cpp:1: includes src/game/game_context.h: the engine includes the game'
  'src/journey/trip.cpp|#include "app/game_app.h"|src/journey/trip.cpp:1: includes src/app/game_app.h: a subsystem includes the composition root'
  'src/game/keys.h|#include "journey/journey.cpp"|src/game/keys.h:1: includes src/journey/journey.cpp: the shared room includes a subsystem above it'
  'src/app/run.cpp|#include "backend/backend.h"|src/app/run.cpp:1: includes engine/backend/backend.h: the game includes the engine'"'"'s backend'
  'src/journey/save.cpp|#include <unistd.h>|src/journey/save.cpp:1: includes unistd.h: a platform header outside engine/backend/'
  'engine/files/lock.cpp|#include <sys/file.h>|engine/files/lock.cpp:1: includes sys/file.h: a platform header outside engine/backend/'
  'engine/core/log.cpp|#include <SDL_log.h>|engine/core/log.cpp:1: includes SDL_log.h: a platform header outside engine/backend/'
  'src/app/page.cpp|#include <emscripten.h>|src/app/page.cpp:1: includes emscripten.h: a platform header outside engine/backend/'
  'engine/files/w.cpp|#include <windows.h>|engine/files/w.cpp:1: includes windows.h: a platform header outside engine/backend/'
  'src/app/main2.cpp|#ifdef __EMSCRIPTEN__|src/app/main2.cpp:1: tests __EMSCRIPTEN__: a platform test outside engine/backend/'
  'engine/core/x.cpp|#if defined(_WIN32) && 1|engine/core/x.cpp:1: tests _WIN32: a platform test outside engine/backend/'
  'engine/core/y.h|#elif __APPLE__|engine/core/y.h:1: tests __APPLE__: a platform test outside engine/backend/'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file text expected <<<"$entry"
  tree="$work/case$((++n))"
  make_tree "$tree"
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$text" >"$tree/$file"
  if out=$("$check" "$tree"); then
    echo "FAIL: $file ($text) passes the check"; failures=$((failures + 1))
  elif ! grep -qxF "$expected" <<<"$out"; then
    echo "FAIL: $file ($text): expected \"$expected\", got:"; echo "$out"; failures=$((failures + 1))
  fi
done

[[ $failures -eq 0 ]] && echo "include check: every rule caught, the clean tree passes"
exit $(( failures > 0 ))
