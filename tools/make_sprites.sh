#!/bin/sh
# Regenerates every image under assets/img/ and assets/animations/ from
# assets-src/sprites/. Needs Debian's python3 with PIL (python3-pil) and
# rsvg-convert (librsvg2-bin), the "assets" group of tools/install-deps.sh.
# Usage: tools/make_sprites.sh [OUTPUT_DIR]   (default: <repo>/assets)
set -eu
repo="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$repo/assets}"
cd "$repo/assets-src/sprites"
exec /usr/bin/python3 -B make_all.py "$out"
