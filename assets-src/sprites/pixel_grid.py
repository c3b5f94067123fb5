"""Pixel art from grids of characters.

A sprite is a list of 16 strings of 16 characters; each character names a
colour in a key (character -> (r, g, b, a)); '.' is always transparent.
Sprites are scaled with nearest-neighbour only, so every grid pixel stays a
crisp 4 x 4 block at the game's 64 x 64 square.
"""

from PIL import Image

GRID = 16
SCALE = 4


def grid_image(rows, key):
    """Renders one grid to a GRID x GRID RGBA image; asserts the grid's shape
    and that every character has a colour, so a typo fails loudly."""
    assert len(rows) == GRID, f"grid has {len(rows)} rows"
    img = Image.new("RGBA", (GRID, GRID), (0, 0, 0, 0))
    px = img.load()
    for y, row in enumerate(rows):
        assert len(row) == GRID, f"row {y} is {len(row)} wide: {row!r}"
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            assert ch in key, f"no colour for {ch!r} in row {y}"
            px[x, y] = key[ch]
    return img


def scaled(img, scale=SCALE):
    return img.resize((img.width * scale, img.height * scale), Image.NEAREST)


def mirrored(rows):
    """The same grid seen in a mirror (left-facing from right-facing)."""
    return [row[::-1] for row in rows]


def parse(block):
    """A grid written as one triple-quoted block, blank lines ignored."""
    rows = [line.strip() for line in block.strip("\n").splitlines()]
    return [r for r in rows if r]
