#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with Debian's clang (address,
# undefined-behaviour and float-cast-overflow checks) in build-fuzz/, and runs
# each of them at the same time for SECONDS (default 60), starting from its seed
# corpus tests/fuzz/corpus/NAME/. A crash, leak, hang or sanitizer report fails
# the run and leaves the input that caused it in build-fuzz/findings/NAME/;
# replay it with `build-fuzz/tests/fuzz/NAME_fuzz FILE`.
#   [JOBS=N] tools/run-fuzz.sh [SECONDS [NAME_fuzz ...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
tools/install-deps.sh fuzz
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}  # JOBS=4 on a shared machine

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLMARSH_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers

names=("$@")
if ((${#names[@]} == 0)); then
  for src in tests/fuzz/*_fuzz.cpp; do names+=("$(basename "$src" .cpp)"); done
fi

pids=()
for name in "${names[@]}"; do
  seeds=tests/fuzz/corpus/${name%_fuzz}
  work=build-fuzz/corpus/$name        # what the run learns; the seeds stay as committed
  findings=build-fuzz/findings/$name
  mkdir -p "$work" "$findings"
  dirs=("$work")
  [[ -d $seeds ]] && dirs+=("$seeds")
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" >"build-fuzz/$name.log" 2>&1 &
  pids+=($!)
done

passed=0 failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $name: no fault in $seconds s, $runs inputs, corpus $(ls "build-fuzz/corpus/$name" | wc -l) files"
  else
    failed=$((failed + 1))
    echo "fuzz $name: FAULT (log build-fuzz/$name.log, input in build-fuzz/findings/$name/)"
    grep -E 'ERROR|SUMMARY|runtime error|_fuzz:' "build-fuzz/$name.log" | head -20 || true
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
