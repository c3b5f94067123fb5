#!/usr/bin/env bash
# The program's own options: --version prints the build's version, --help the
# options, and an unknown option one error line and the help, with status 2.
#   command_line.sh QUILLMARSH_BINARY VERSION
set -uo pipefail
game=$1
version=$2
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
echo "ok: --version, --help and an unknown option"
