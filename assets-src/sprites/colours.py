"""Colours of the sprites, buttons and caravan.

Copied from the shared palette (assets-src/images/palette.py) so that the
sprite generator does not break when that file is reorganised; keep the two
in step when the look changes. Colours are "#rrggbb" strings.
"""

INK = "#241a26"          # outlines of flat shapes and pixel art
INK_DEEP = "#120c16"     # pixel-art outline: darker than INK so sprites read on the brown board

NAVY = "#141c3a"
NAVY_LIGHT = "#26336a"
BUTTON_RED = "#c0303a"
BUTTON_RED_DARK = "#7a1820"
BUTTON_GOLD = "#d9a840"
BUTTON_GOLD_DARK = "#8a6420"
WHITE = "#ffffff"

NIGHT = "#1b1d3d"
MOONLIGHT = "#eef0f8"
EMBER = "#ff9a3c"
FIRE = "#ffd25e"
DUSK_ROSE = "#d9776b"

WOOD = "#7a4f2e"
WOOD_DARK = "#4a2e1a"
WOOD_LIGHT = "#a87446"
UNICORN_WHITE = "#f7f5ff"
UNICORN_SHADE = "#c9c6dc"
HORN_GOLD = "#f0c85a"

SAGE = "#8fa87a"
MOSS = "#5f7a3a"
FOREST = "#2f4a2c"
TEAL = "#2f7f86"

# The main heroine (Iris): silver hair, midnight-blue cloak.
IRIS_SKIN = "#f3d6c2"
IRIS_HAIR = "#dfe3ee"
IRIS_CLOAK = "#1f2d63"
IRIS_CLOAK_DARK = "#111a3d"
IRIS_ACCENT = "#c9d1e2"
IRIS_EYES = "#3b4c9a"


def rgba(hex_colour, alpha=255):
    """"#rrggbb" -> (r, g, b, a) with alpha 0..255."""
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)

PARCHMENT_COVER = "#f1e3c2"   # the wagon's canvas: the journal's parchment
