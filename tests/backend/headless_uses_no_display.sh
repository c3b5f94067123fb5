#!/usr/bin/env bash
# A headless run starts no part of SDL that talks to the desktop, with or
# without DISPLAY set: no video, no audio, and so no D-Bus connection (SDL makes
# one on any start of a subsystem, and the one-time allocations it leaves made
# the sanitizer build's headless run with DISPLAY set end with status 1).
# A stand-in session bus on a socket of the test's own (Debian's python3,
# from tools/install-deps.sh) notes every connection.
#   headless_uses_no_display.sh QUILLMARSH_BINARY WORKDIR
set -uo pipefail
game=$1
work=$2/headless-uses-no-display
rm -rf "$work"
mkdir -p "$work/docs"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

/usr/bin/python3 - "$work/bus" "$work/connections" <<'PY' &
import os, socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(8)
while True:
    client, _ = server.accept()
    with open(sys.argv[2], "a") as f:
        f.write("connected\n")
    client.close()
PY
bus=$!
trap 'kill "$bus" 2>/dev/null' EXIT
for _ in $(seq 1 100); do
  [[ -S $work/bus ]] && break
  sleep 0.05
done

# row NAME ENVIRONMENT...: a short headless run under that environment.
row() {
  local name=$1 out status
  shift
  : >"$work/connections"
  out=$(printf 'frames 2\nscene\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$@" \
    timeout 60 "$game" --headless --seed 1 --documents "$work/docs" 2>"$work/log")
  status=$?
  ((status == 0)) || fail "$name: exit status $status: $(tail -n 20 "$work/log")"
  [[ $(tail -n 1 <<<"$out") == '{"ok":true,"scene":"title"}' ]] || fail "$name: answered $out"
  [[ ! -s $work/connections ]] || fail "$name: the headless game connected to the session bus"
}

address="DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus"
row "no DISPLAY" "$address"
row "DISPLAY set" "$address" DISPLAY=:97
# Without a bus address D-Bus would look for one through the X display: the
# leak checker of the sanitizer build sees what that leaves.
row "DISPLAY set, no bus address" DISPLAY=:97

((failures == 0)) || exit 1
echo "ok: a headless run connects to no session bus, with or without DISPLAY"
