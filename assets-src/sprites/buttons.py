"""Resting-menu buttons, pace/hunt arrows, status, fire and OK.

Every button is a plate (plate.py) with a pictogram (pictograms.py) drawn in
a 200-unit design box and rendered at the size the game draws it. The
resting menu's buttons carry a label band at the top, so their pictograms
are fitted into the plate's lower part.
"""

import os

import pictograms as pg
from plate import fit_below_band, plate, plate_defs
from svg_render import document, render


def _with_shadow(draw, transform=""):
    shadow = f'<g transform="translate(4 5) {transform}" opacity="0.6">{draw(pg.SHADOW)}</g>'
    light = f'<g transform="{transform}">{draw(pg.LIGHT)}</g>'
    return shadow + light


def button_svg(draw, rim, transform="", w=200, h=200, band=False):
    body = plate(w, h, rim, uid="b", band=band) + _with_shadow(draw, transform)
    return document(w, h, body, plate_defs("b"))


def _arrow(angle):
    return ("red", pg.arrow_up, f"rotate({angle} 100 100)")


# The resting menu's buttons: resource path -> (pictogram, its drawn bounds in
# the design box). Each gets a gold plate with the label band.
RESTING_MENU = {
    "img/camping.png": (pg.tent, (19, 31, 183, 163)),
    "img/taming-wild-unicorn.png": (pg.harp_and_unicorn, (31, 25, 194, 176)),
    "img/unCurse.png": (pg.broken_chain, (-5, 29, 205, 170)),
    "img/useHPpotion.png": (pg.potion("red", pg.hp_mark), (52, 44, 148, 184)),
    "img/useMPpotion.png": (pg.potion("blue", pg.mp_mark), (52, 44, 148, 184)),
}

# Resource path -> (rim, pictogram, transform inside the design box, pixel size).
BUTTONS = {
    "img/statusButton.png": ("gold", pg.scroll, "", (100, 100)),
    "img/arrowUp.png": _arrow(0) + ((100, 100),),
    "img/arrowRight.png": _arrow(90) + ((100, 100),),
    "img/arrowDown.png": _arrow(180) + ((100, 100),),
    "img/arrowLeft.png": _arrow(270) + ((100, 100),),
    "img/fireButton.png": ("red", pg.flame, "", (100, 100)),
}


def write_all(out_dir):
    for path, (draw, bounds) in RESTING_MENU.items():
        svg = button_svg(draw, "gold", fit_below_band(*bounds), band=True)
        render(svg, os.path.join(out_dir, path), 200, 200)
        yield path
    for path, (rim, draw, transform, (w, h)) in BUTTONS.items():
        render(button_svg(draw, rim, transform), os.path.join(out_dir, path), w, h)
        yield path
    ok = button_svg(pg.ok_letters, "gold", w=200, h=100)
    render(ok, os.path.join(out_dir, "img/ok.png"), 200, 100)
    yield "img/ok.png"
