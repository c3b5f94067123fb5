#!/usr/bin/env bash
# Builds the browser version and serves it on this machine; open the address it
# prints in a browser. Stop it with Ctrl-C.
#   tools/run-web.sh [PORT]               (default: 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(tools/build-web.sh | tail -n 1)
port=${1:-8080}
echo "Quillmarsh: http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
