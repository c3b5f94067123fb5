"""The steering arc of the journey's top bar.

Drawn at its own size (the game places it at its natural size, centred on
y = 50, and the player drags it sideways): a gold half-ring like the top of
a ship's wheel with a pointer at its crown, on which a finger lands easily.
"""

import os

from colours import BUTTON_GOLD, BUTTON_GOLD_DARK, NAVY, NAVY_LIGHT
from svg_render import document, render

WIDTH, HEIGHT = 160, 80


def arc_svg():
    cx, cy, r = 80, 66, 54
    ticks = "".join(
        f'<path d="M80 {cy - r - 9} V{cy - r + 9}" transform="rotate({a} {cx} {cy})" '
        f'stroke="{NAVY}" stroke-width="3" stroke-linecap="round"/>'
        for a in (-60, -30, 30, 60))
    body = (
        f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy}" fill="none" '
        f'stroke="{BUTTON_GOLD_DARK}" stroke-width="24" stroke-linecap="round"/>'
        f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy}" fill="none" '
        f'stroke="{BUTTON_GOLD}" stroke-width="18" stroke-linecap="round"/>'
        f'<path d="M{cx - r + 6} {cy - 22} A{r} {r} 0 0 1 {cx - 12} {cy - r + 2}" '
        f'fill="none" stroke="#f6dc8a" stroke-width="4" stroke-linecap="round"/>'
        + ticks +
        f'<circle cx="{cx - r}" cy="{cy - 2}" r="4" fill="{NAVY}"/>'
        f'<circle cx="{cx + r}" cy="{cy - 2}" r="4" fill="{NAVY}"/>'
        # the pointer: the heading that the caravan takes
        f'<path d="M80 1 L93 19 H67 Z" fill="{NAVY_LIGHT}" stroke="#ffffff" '
        f'stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M80 26 V52" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
        f'opacity="0.85"/>')
    return document(WIDTH, HEIGHT, body)


def write_all(out_dir):
    render(arc_svg(), os.path.join(out_dir, "img/arc.png"), WIDTH, HEIGHT)
    yield "img/arc.png"
