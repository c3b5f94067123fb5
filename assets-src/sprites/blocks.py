"""The level map's boxes: plain translucent squares with a darker rim.

They are invisible on the journey (opacity 0) and shown at 30 % in the level
editor, so the fill is fairly strong to survive that; the green one is also
the caravan's 10 x 10 collision probe.
"""

import os

from PIL import Image, ImageDraw

from colours import rgba

SIZE = 32
RIM = 2

# Resource path -> (fill, rim) colours.
BLOCKS = {
    "img/block-white.png": ("#f4f4f8", "#8a8a9a"),
    "img/block-red.png": ("#e0303a", "#7a1018"),
    "img/block-green.png": ("#3cc050", "#146a22"),
    "img/block-blue.png": ("#3a78e8", "#123a8a"),
    "img/block.png": ("#f4d03a", "#8a6a10"),       # yellow: the second road colour
}


def block_image(fill, rim):
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, SIZE - 1, SIZE - 1], fill=rgba(rim, 230))
    d.rectangle([RIM, RIM, SIZE - 1 - RIM, SIZE - 1 - RIM], fill=rgba(fill, 170))
    return img


def write_all(out_dir):
    for path, (fill, rim) in BLOCKS.items():
        target = os.path.join(out_dir, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        block_image(fill, rim).save(target, optimize=True)
        yield path
