#!/usr/bin/env bash
# Renders the game's icon, assets-src/icon/quillmarsh.svg, to the PNG sizes of
# the hicolor theme in packaging/linux/icons/ (committed, so a build needs no
# renderer). Needs librsvg2-bin: tools/install-deps.sh assets installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
svg=assets-src/icon/quillmarsh.svg
out=packaging/linux/icons
mkdir -p "$out"
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "$out/quillmarsh-$size.png" "$svg"
done
echo "wrote $out/quillmarsh-{48,64,128,256}.png"
