# What the Wine tests share (sourced by tests/windows/run-wine-test.sh and
# tests/windows/run-installer-test.sh): the script again under Xvfb, a fresh
# Wine prefix for a user whose name is not ASCII, and the checks' reports.
#   wine_under_xvfb "$@"        first thing in the script: reruns it under Xvfb
#   wine_fresh_prefix OUT-DIR   OUT-DIR/wine, for the user "Jürgen"; sets
#                               wine_user, wine_home (the user's folder) and
#                               wine_appdata (%APPDATA%)
#   winpath UNIX-PATH           the Windows path of a file
#   run_windows EXE ARGS...     runs EXE in OUT-DIR, answers without CRs
#   pass MESSAGE / fail MESSAGE a check's result; failures counts the failed

wine_under_xvfb() {
  if [[ -z "${QUILLMARSH_WINE_TEST_XVFB:-}" ]]; then
    export QUILLMARSH_WINE_TEST_XVFB=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
  fi
}

failures=0
fail() { echo "wine-test: FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "wine-test: ok: $*"; }

# winemenubuilder would turn the Start menu's shortcuts into entries of the
# real desktop's menu, outside the test's folder.
wine_fresh_prefix() {
  wine_out="$1"
  wine_user='Jürgen'
  export LANG=C.UTF-8 USER="$wine_user" WINEPREFIX="$wine_out/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  trap 'wineserver -k 2>/dev/null || true' EXIT
  wineboot -i >/dev/null 2>&1
  wine_home="$WINEPREFIX/drive_c/users/$wine_user"
  wine_appdata="$wine_home/AppData/Roaming"
}

winpath() { winepath -w "$1" 2>/dev/null; }

# The Windows program writes its answers in text mode, with CRLF line ends. A
# run that fails is reported by the checks on what it left.
run_windows() {
  local exe="$1"
  shift
  { (cd "$wine_out" && wine "$exe" "$@") || echo "wine-test: exit status $?" >&2; } | tr -d '\r'
}
