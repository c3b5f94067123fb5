"""Every image of the game on one sheet, each at a size that shows it whole:
the backgrounds as thumbnails, the sprites and buttons at their drawn size."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

assets, target = Path(sys.argv[1]), Path(sys.argv[2])
font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 13)
backgrounds = sorted((assets / "backgrounds").glob("*.png"))
small = sorted((assets / "img").glob("*.png")) + sorted((assets / "animations").rglob("*.png"))

pad, caption, width = 12, 18, 1800
tiles = []
for p in backgrounds + small:
    im = Image.open(p).convert("RGBA")
    big = p.parent.name == "backgrounds" or im.width > 300
    if big:
        im.thumbnail((340, 200))
    tiles.append((p.relative_to(assets).as_posix(), im))

# Shelf packing: rows left to right, each as tall as its tallest tile.
rows, row, x = [], [], pad
for name, im in tiles:
    w = max(im.width, 200)
    if x + w + pad > width and row:
        rows.append(row)
        row, x = [], pad
    row.append((name, im, x))
    x += w + pad
rows.append(row)
height = pad + sum(max(im.height for _, im, _ in r) + caption + pad for r in rows)
sheet = Image.new("RGBA", (width, height), (52, 44, 38, 255))
draw = ImageDraw.Draw(sheet)
y = pad
for r in rows:
    h = max(im.height for _, im, _ in r)
    for name, im, x in r:
        sheet.alpha_composite(im, (x, y))
        draw.text((x, y + h + 2), name.split("/")[-1], fill=(240, 228, 200), font=font)
    y += h + caption + pad
sheet.convert("RGB").save(target, optimize=True)
