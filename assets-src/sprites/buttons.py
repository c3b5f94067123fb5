"""Resting-menu buttons, pace/hunt arrows, status, fire and OK.

Every button is a plate (plate.py) with a pictogram (pictograms.py) drawn in
a 200-unit design box and rendered at the size the game draws it.
"""

import os

import pictograms as pg
from plate import plate, plate_defs
from svg_render import document, render


def _with_shadow(draw, transform=""):
    shadow = f'<g transform="translate(4 5) {transform}" opacity="0.6">{draw(pg.SHADOW)}</g>'
    light = f'<g transform="{transform}">{draw(pg.LIGHT)}</g>'
    return shadow + light


def button_svg(draw, rim, transform="", w=200, h=200):
    body = plate(w, h, rim, uid="b") + _with_shadow(draw, transform)
    return document(w, h, body, plate_defs("b"))


def _shrink(factor, dx=0):
    """Scales a pictogram about the plate's centre (and nudges it sideways)
    where the drawing would otherwise touch the rim."""
    return f"translate({100 + dx} 100) scale({factor}) translate(-100 -100)"


def _arrow(angle):
    return ("red", pg.arrow_up, f"rotate({angle} 100 100)")


# Resource path -> (rim, pictogram, transform inside the design box, pixel size).
BUTTONS = {
    "img/camping.png": ("gold", pg.tent, "", (200, 200)),
    "img/taming-wild-unicorn.png": ("gold", pg.harp_and_unicorn, _shrink(0.86, -6), (200, 200)),
    "img/unCurse.png": ("gold", pg.broken_chain, _shrink(0.8), (200, 200)),
    "img/useHPpotion.png": ("gold", pg.potion("red", pg.hp_mark), "", (200, 200)),
    "img/useMPpotion.png": ("gold", pg.potion("blue", pg.mp_mark), "", (200, 200)),
    "img/statusButton.png": ("gold", pg.scroll, "", (100, 100)),
    "img/arrowUp.png": _arrow(0) + ((100, 100),),
    "img/arrowRight.png": _arrow(90) + ((100, 100),),
    "img/arrowDown.png": _arrow(180) + ((100, 100),),
    "img/arrowLeft.png": _arrow(270) + ((100, 100),),
    "img/fireButton.png": ("red", pg.flame, "", (100, 100)),
}


def write_all(out_dir):
    for path, (rim, draw, transform, (w, h)) in BUTTONS.items():
        render(button_svg(draw, rim, transform), os.path.join(out_dir, path), w, h)
        yield path
    ok = button_svg(pg.ok_letters, "gold", w=200, h=100)
    render(ok, os.path.join(out_dir, "img/ok.png"), 200, 100)
    yield "img/ok.png"
