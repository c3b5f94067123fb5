#!/usr/bin/env bash
# Plays through the screens with the driver and writes a screenshot of each to
# docs/screenshots/ (then, with PIL available, the contact sheet docs/contact-sheet.png).
# Usage: tools/take-screenshots.sh [path-to-quillmarsh]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/quillmarsh}
out=docs/screenshots
mkdir -p "$out"
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
sed "s|^screenshot |screenshot $out/|" tools/contact_sheet.script |
  "$game" --headless --seed 1 --documents "$docs" > /dev/null
if /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  /usr/bin/python3 tools/make_contact_sheet.py "$out" docs/contact-sheet.png
  /usr/bin/python3 tools/make_asset_sheet.py assets docs/asset-sheet.png
fi
