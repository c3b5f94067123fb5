"""Creatures of the hunt: glossy slimes (purple, green) and pale ghosts.

Slimes share one set of grids and differ only in their colour key. Ghosts
use half-transparent pixels at their rim and tail, so they look insubstantial
yet keep a dark edge that reads on the brown board.
"""

from colours import INK_DEEP, rgba
from pixel_grid import mirrored, parse

SLIME_FORWARD = parse("""
................
................
................
.......KK.......
......KWLK......
.....KWLLMK.....
....KWLLMMMK....
...KLWMMMMMDK...
..KLWMMMMMMMDK..
..KLMKEMMKEMDK..
.KLMMKWMMKWMMDK.
.KLMMMMMMMMMMDK.
.KMMMMMKKMMMDDK.
..KDMMMMMMMDDK..
...KKKKKKKKKK...
................
""")

SLIME_BACK = parse("""
................
................
................
.......KK.......
......KWLK......
.....KWLLMK.....
....KWLLMMMK....
...KLWLMMMMDK...
..KLWLMMMMMMDK..
..KLLMMMMMMMDK..
.KLMMMMMMMMMMDK.
.KLMMMMMMMMMDDK.
.KMMMMMMMMMDDDK.
..KDMMMMMMDDDK..
...KKKKKKKKKK...
................
""")

SLIME_RIGHT = parse("""
................
................
................
.........KK.....
........KWLK....
.......KWLLMK...
.....KKWLLMMK...
....KLWLMMMMDK..
...KLWMMMMKEMK..
..KLWMMMMMKWMDK.
.KLMMMMMMMMMMDK.
.KLMMMMMMMMKMDK.
.KMMMMMMMMMMDDK.
..KDMMMMMMMDDK..
...KKKKKKKKKK...
................
""")

SLIME_LEFT = mirrored(SLIME_RIGHT)


def slime_key(light, mid, dark):
    return {
        "K": rgba(INK_DEEP),
        "W": rgba("#ffffff"),
        "L": rgba(light),
        "M": rgba(mid),
        "D": rgba(dark),
        "E": rgba("#1a0f1e"),
    }


PURPLE_SLIME = slime_key("#d6a6f2", "#9a4fcf", "#5e2a8a")
GREEN_SLIME = slime_key("#c4f08a", "#62b83a", "#2f6e22")

GHOST_FORWARD = parse("""
................
.....oKKKKo.....
....KWWPPPPK....
...KWWPPPPPpK...
..oKWPPPPPPpKo..
..KWPKKPPKKPpK..
..KWPKKPPKKPpK..
..KPPPPPPPPPpK..
..KPPPPKKPPPpK..
..KPPPPKKPPppK..
..KPPPPPPPPppK..
..KpPPPPPPPppK..
..KpPPpPPPpppK..
..oKpKKpKKpKKo..
...oK.oK.oK.o...
................
""")

GHOST_BACK = parse("""
................
.....oKKKKo.....
....KWWPPPPK....
...KWWPPPPPpK...
..oKWPPPPPPpKo..
..KWPPPPPPPPpK..
..KWPPPPPPPPpK..
..KPPPPPPPPPpK..
..KPPPPPPPPPpK..
..KPPPPPPPPppK..
..KPPPPPPPPppK..
..KpPPPPPPPppK..
..KpPPpPPPpppK..
..oKpKKpKKpKKo..
...oK.oK.oK.o...
................
""")

GHOST_RIGHT = parse("""
................
......oKKKKo....
.....KWWPPPPK...
....KWWPPPPPpK..
...oKWPPPPPPpK..
...KWPPPPKKPpK..
...KWPPPPKKPpK..
...KPPPPPPPPpK..
..oKPPPPPPKPpK..
.oKPPPPPPPPPpK..
oKPPPPPPPPPppK..
KpPPPPPPPPPppK..
oKpPPPPPPPpppK..
.oKKpPPKKpKKKo..
..ooKKKooKoo....
................
""")

GHOST_LEFT = mirrored(GHOST_RIGHT)

GHOST_KEY = {
    "K": rgba("#2e2850", 215),     # edge: dark but not solid
    "o": rgba("#2e2850", 80),      # wisps of the edge
    "W": rgba("#ffffff", 250),
    "P": rgba("#f2f4ff", 228),     # body: pale, a little see-through
    "p": rgba("#bcc4e8", 165),     # the trailing edge, more see-through
}

SPRITES = {
    "img/purpleSlimeFacingFoward.png": (SLIME_FORWARD, PURPLE_SLIME),
    "img/purpleSlimeFacingBackword.png": (SLIME_BACK, PURPLE_SLIME),
    "img/purpleSlimeFacingLeft.png": (SLIME_LEFT, PURPLE_SLIME),
    "img/purpleSlimeFacingRight.png": (SLIME_RIGHT, PURPLE_SLIME),
    "img/greenSlimeFacingFoward.png": (SLIME_FORWARD, GREEN_SLIME),
    "img/greenSlimeFacingBackword.png": (SLIME_BACK, GREEN_SLIME),
    "img/greenSlimeFacingLeft.png": (SLIME_LEFT, GREEN_SLIME),
    "img/greenSlimeFacingRight.png": (SLIME_RIGHT, GREEN_SLIME),
    "img/ghostFacingFoward.png": (GHOST_FORWARD, GHOST_KEY),
    "img/ghostFacingBackword.png": (GHOST_BACK, GHOST_KEY),
    "img/ghostFacingLeft.png": (GHOST_LEFT, GHOST_KEY),
    "img/ghostFacingRight.png": (GHOST_RIGHT, GHOST_KEY),
}
