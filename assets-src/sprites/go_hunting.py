"""The hunt picture: resting-menu button (200 x 200) and hunting-board
background (1500 x 800) in one file.

The file is 1500 x 800, the larger of the two sizes, so the board gets every
pixel. It is drawn in a 200 x 200 design box stretched to 1500 x 800, so when
the menu squeezes it back into 200 x 200 it is exactly the designed button:
round corners, an even rim, a bow with a nocked arrow. On the board the same
picture reads as a framed night hunting ground with a fully drawn bow; a bow
is the one pictogram that stays right when stretched sideways. Lines are kept
thick so the squeeze does not lose them.
"""

import os

from plate import plate, plate_defs
from colours import MOSS, SAGE, WOOD_LIGHT
from svg_render import document, render

WIDTH, HEIGHT = 1500, 800

# Faint grass tufts on the ground of the board, in design units.
TUFTS = [(34, 150), (52, 40), (150, 36), (170, 150), (40, 96), (160, 92), (100, 164),
         (100, 30), (128, 132), (70, 60), (132, 62), (66, 138)]


def _tuft(x, y):
    return (f'<path d="M{x - 5} {y + 4} Q{x - 4} {y - 2} {x - 7} {y - 6} '
            f'M{x} {y + 4} Q{x} {y - 4} {x + 1} {y - 9} '
            f'M{x + 5} {y + 4} Q{x + 4} {y - 2} {x + 8} {y - 5}" fill="none" '
            f'stroke="{SAGE}" stroke-width="1.8" stroke-linecap="round"/>')


def bow(fg, dx=0, dy=0):
    g = f'<g transform="translate({dx} {dy})">'
    return (g +
            # string drawn back to the nock
            f'<path d="M86 36 L62 100 L86 164" fill="none" stroke="{fg}" stroke-width="5"/>'
            # limb, thick in the grip
            f'<path d="M86 36 Q154 100 86 164" fill="none" stroke="{fg}" '
            f'stroke-width="15" stroke-linecap="round"/>'
            f'<path d="M112 84 Q124 100 112 116" fill="none" stroke="{WOOD_LIGHT}" '
            f'stroke-width="12" stroke-linecap="round"/>'
            # arrow: shaft, head, fletching
            f'<path d="M50 100 H148" stroke="{fg}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M144 84 L176 100 L144 116 Z" fill="{fg}" stroke="{fg}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M40 86 L60 100 L40 114 M52 86 L72 100 L52 114" fill="none" '
            f'stroke="{fg}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>'
            '</g>')


def go_hunting_svg():
    tufts = "".join(_tuft(x, y) for x, y in TUFTS)
    body = (plate(200, 200, "gold", uid="h") +
            f'<g opacity="0.35">{tufts}</g>'
            f'<ellipse cx="112" cy="100" rx="70" ry="70" fill="{MOSS}" opacity="0.18"/>'
            f'<g opacity="0.6">{bow("#03050f", 4, 5)}</g>' + bow("#ffffff") +
            '')
    return document(200, 200, body, plate_defs("h"), aspect="none")


def write_all(out_dir):
    render(go_hunting_svg(), os.path.join(out_dir, "img/goHunting.png"), WIDTH, HEIGHT)
    yield "img/goHunting.png"
