#!/usr/bin/env bash
# The real window path, under a virtual X server: the game opens its window, a
# driver script waits a second, takes a screenshot and quits. The screenshot must
# be a full 1724 x 1024 picture with something on it, not a blank frame.
#   title_under_xvfb.sh QUILLMARSH_BINARY WORKDIR
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 QUILLMARSH_BINARY WORKDIR" >&2
  exit 2
fi
binary=$1
work=$2
if ! command -v xvfb-run >/dev/null; then
  echo "FAIL: xvfb-run is missing (tools/install-deps.sh installs xvfb)" >&2
  exit 1
fi

mkdir -p "$work/docs"
shot="$work/xvfb_title.png"
script="$work/xvfb_title.script"
answers="$work/xvfb_title.out"
rm -f "$shot"
printf 'wait 1000\nscreenshot %s\nquit\n' "$shot" >"$script"

# The dummy audio driver keeps the test quiet on machines with speakers.
SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1724x1024x24" \
  "$binary" --script "$script" --documents "$work/docs" >"$answers" 2>"$work/xvfb_title.log"
status=$?
cat "$answers"
if [[ $status -ne 0 ]]; then
  cat "$work/xvfb_title.log" >&2
  echo "FAIL: the game exited with status $status" >&2
  exit 1
fi
# A forced way of showing the picture must be the one the window took.
if [[ -n "${QUILLMARSH_PRESENT:-}" ]] && ! grep -q "^Drawing into a ${QUILLMARSH_PRESENT} of the" "$work/xvfb_title.log"; then
  echo "FAIL: QUILLMARSH_PRESENT=$QUILLMARSH_PRESENT, yet: $(grep '^Drawing into' "$work/xvfb_title.log")" >&2
  exit 1
fi
if ! grep -q '"ok":true.*xvfb_title.png' "$answers"; then
  echo "FAIL: the screenshot command did not succeed" >&2
  exit 1
fi
if [[ ! -s "$shot" ]]; then
  echo "FAIL: no screenshot at $shot" >&2
  exit 1
fi

# Width and height are the big-endian words at bytes 16 to 23 of a PNG.
read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$shot")
width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
if [[ $width -ne 1724 || $height -ne 1024 ]]; then
  echo "FAIL: the screenshot is ${width} x ${height}, not 1724 x 1024" >&2
  exit 1
fi

# A blank 1724 x 1024 frame compresses to a few kilobytes; the title screen's
# painted background cannot.
size=$(wc -c <"$shot")
if [[ $size -lt 65536 ]]; then
  echo "FAIL: the screenshot holds only $size bytes: a blank frame?" >&2
  exit 1
fi
echo "ok: $shot is ${width} x ${height}, $size bytes"
