"""The hunt picture: resting-menu button (200 x 200) and hunting-board
background (1500 x 800) in one file.

The file is 1500 x 800, the larger of the two sizes, so the board gets every
pixel. It is drawn in a 200 x 200 design box stretched to 1500 x 800, so when
the menu squeezes it back into 200 x 200 it is exactly the designed button:
round corners, an even rim, the label band at the top and a bow with a nocked
arrow under it. On the board the same picture reads as a framed night hunting
ground under a strip of night sky over a far treeline, with a fully drawn bow;
a bow is the one pictogram that stays right when stretched sideways. Lines
are kept thick so the squeeze does not lose them.

The sky's stars and trees are drawn in board pixels (a counter-scaled group)
so they keep their shape on the board; squeezed into the button they shrink
to faint specks and a low dark edge that leave the label band plain.
"""

import os

from plate import BAND_BOTTOM, PICTURE_BOX, fit_below_band, plate, plate_defs
from colours import FOREST, HORN_GOLD, MOSS, SAGE, WOOD_LIGHT
from svg_render import document, render

WIDTH, HEIGHT = 1500, 800
# Board pixels per design unit, across and down.
SX, SY = WIDTH / 200, HEIGHT / 200

# Faint grass tufts on the ground of the board, in design units, all below
# the label band.
TUFTS = [(34, 150), (44, 98), (160, 96), (170, 150), (40, 124), (164, 124), (100, 172),
         (128, 170), (72, 170), (30, 176), (172, 176)]

# Stars of the sky strip, in board pixels: (x, y, radius).
STARS = [(170, 80, 4), (260, 140, 3), (340, 70, 3.5), (450, 120, 3), (560, 64, 4),
         (640, 160, 3), (900, 150, 3), (960, 72, 3.5), (1060, 128, 3), (1150, 80, 4),
         (1240, 170, 3), (1380, 190, 3), (210, 196, 3), (760, 196, 3), (1120, 196, 3),
         (420, 196, 2.5), (820, 96, 2.5)]
# The crescent moon of the sky strip, in board pixels: centre and radius.
MOON = (1250, 136, 36)


def _tuft(x, y):
    return (f'<path d="M{x - 5} {y + 4} Q{x - 4} {y - 2} {x - 7} {y - 6} '
            f'M{x} {y + 4} Q{x} {y - 4} {x + 1} {y - 9} '
            f'M{x + 5} {y + 4} Q{x + 4} {y - 2} {x + 8} {y - 5}" fill="none" '
            f'stroke="{SAGE}" stroke-width="1.8" stroke-linecap="round"/>')


def _treeline(base):
    """A far line of pines standing on the band's lower edge (board pixels)."""
    pines, x, i = [], 40, 0
    while x < WIDTH - 40:
        h = 22 + (i * 37) % 26
        pines.append(f'M{x - h * 0.35:.1f} {base} L{x} {base - h} L{x + h * 0.35:.1f} {base} Z')
        x += 14 + (i * 23) % 17
        i += 1
    return (f'<path d="{" ".join(pines)}" fill="{FOREST}" opacity="0.55"/>'
            f'<rect x="0" y="{base - 6}" width="{WIDTH}" height="6" fill="{FOREST}" opacity="0.55"/>')


def night_sky():
    """Stars, moon and the far treeline of the band, drawn in board pixels."""
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#dfe3ee" opacity="0.6"/>'
                    for x, y, r in STARS)
    mx, my, mr = MOON
    moon = (f'<mask id="moonCut"><circle cx="{mx}" cy="{my}" r="{mr}" fill="#fff"/>'
            f'<circle cx="{mx + mr * 0.45}" cy="{my - mr * 0.3}" r="{mr * 0.85}" fill="#000"/>'
            f'</mask><circle cx="{mx}" cy="{my}" r="{mr}" fill="{HORN_GOLD}" opacity="0.8" '
            f'mask="url(#moonCut)"/>')
    return (f'<g transform="scale({1 / SX:.6f} {1 / SY:.6f})">' + stars + moon +
            _treeline(BAND_BOTTOM * SY) + '</g>')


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


# Drawn bounds of the bow in its own design box, with its shadow.
BOW_BOUNDS = (36, 28, 180, 172)
# The bow is widened beyond the even fit into the short picture box (a bow
# with a level arrow stays right when stretched sideways), up to its width.
BOW_WIDEN = 1.35


def go_hunting_svg():
    tufts = "".join(_tuft(x, y) for x, y in TUFTS)
    left, top, right, bottom = PICTURE_BOX
    cx, cy = (left + right) / 2, (top + bottom) / 2
    fit = f"translate({cx} {cy}) scale({BOW_WIDEN} 1) translate({-cx} {-cy}) " + \
        fit_below_band(*BOW_BOUNDS)
    body = (plate(200, 200, "gold", uid="h", band=True, band_art=night_sky()) +
            f'<g opacity="0.35">{tufts}</g>'
            f'<ellipse cx="{(left + right) / 2}" cy="{(top + bottom) / 2}" rx="70" '
            f'ry="{(bottom - top) / 2}" fill="{MOSS}" opacity="0.18"/>'
            f'<g transform="{fit}"><g opacity="0.6">{bow("#03050f", 4, 5)}</g>'
            f'{bow("#ffffff")}</g>')
    return document(200, 200, body, plate_defs("h"), aspect="none")


def write_all(out_dir):
    render(go_hunting_svg(), os.path.join(out_dir, "img/goHunting.png"), WIDTH, HEIGHT)
    yield "img/goHunting.png"
