"""Lays the screenshots of a folder out on one sheet, each with its name."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

folder, target = Path(sys.argv[1]), Path(sys.argv[2])
shots = sorted(folder.glob("*.png"))
thumb_w, thumb_h, pad, caption = 431, 256, 16, 28
cols = 3
rows = (len(shots) + cols - 1) // cols
sheet = Image.new("RGB", (cols * (thumb_w + pad) + pad, rows * (thumb_h + caption + pad) + pad), (36, 30, 26))
draw = ImageDraw.Draw(sheet)
try:
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18)
except OSError:
    font = ImageFont.load_default()
for i, shot in enumerate(shots):
    x = pad + (i % cols) * (thumb_w + pad)
    y = pad + (i // cols) * (thumb_h + caption + pad)
    sheet.paste(Image.open(shot).convert("RGB").resize((thumb_w, thumb_h), Image.LANCZOS), (x, y))
    draw.text((x, y + thumb_h + 4), shot.stem, fill=(240, 228, 200), font=font)
sheet.save(target, optimize=True)
