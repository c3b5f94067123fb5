#!/usr/bin/env bash
# Renders the game's icon, assets-src/icon/quillmarsh.svg, to the PNG sizes of
# the hicolor theme in packaging/linux/icons/ and to the browser page's icons in
# packaging/web/ (committed, so a build needs no renderer). Needs librsvg2-bin:
# tools/install-deps.sh assets installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
svg=assets-src/icon/quillmarsh.svg
out=packaging/linux/icons
mkdir -p "$out"
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "$out/quillmarsh-$size.png" "$svg"
done
echo "wrote $out/quillmarsh-{48,64,128,256}.png"

# The page's icons: the plain one for the install prompt and the tab, and the
# ones a home screen crops (a maskable icon keeps its art inside the middle
# 80 % circle; iOS fills anything transparent with black) on the plate's navy.
web=packaging/web
mkdir -p "$web"
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --output "$web/icon-$size.png" "$svg"
done
rsvg-convert --width 512 --height 512 --output "$web/icon-maskable-512.png" assets-src/icon/quillmarsh-maskable.svg
rsvg-convert --width 180 --height 180 --output "$web/apple-touch-icon.png" assets-src/icon/quillmarsh-maskable.svg
echo "wrote $web/icon-{192,512}.png, icon-maskable-512.png and apple-touch-icon.png"
