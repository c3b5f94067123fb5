#!/usr/bin/env bash
# Regenerates assets/level.json and assets/backgrounds/newMapCropped.png from
# assets-src/map/map.json, then checks that the two agree.
# Needs Debian's python3 with PIL (tools/install-deps.sh assets).
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 tools/make_level.py "$@"
