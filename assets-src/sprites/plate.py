"""The round-cornered plate behind every button and icon.

Dark navy fill lit from the top left, a red or gold rim, and a thin inner
line that keeps the rim crisp when the plate is drawn at half size.

The resting menu writes a white label over the top of each of its buttons
(centred 40 px below the top edge, 24 px type), so those plates carry a
plain darker band there with a gold rule under it, and their pictograms are
fitted into PICTURE_BOX below the band.
"""

from colours import (BUTTON_GOLD, BUTTON_GOLD_DARK, BUTTON_RED, BUTTON_RED_DARK,
                     NAVY, NAVY_LIGHT)

# Lower edge of the label band in the 200-unit design box: the label's glyphs
# reach 52 at most, so the band leaves them a clear margin above the rule.
BAND_BOTTOM = 70
BAND_FILL = "#0b1129"
# Where a labelled button's pictogram goes: (left, top, right, bottom).
PICTURE_BOX = (22, 80, 178, 180)

RIMS = {
    "gold": (BUTTON_GOLD, BUTTON_GOLD_DARK, "#f6dc8a"),
    "red": (BUTTON_RED, BUTTON_RED_DARK, "#f07a7a"),
}


def plate_defs(uid):
    return (f'<linearGradient id="fill{uid}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{NAVY_LIGHT}"/>'
            f'<stop offset="0.65" stop-color="{NAVY}"/>'
            f'<stop offset="1" stop-color="#0b1028"/></linearGradient>')


def fit_below_band(left, top, right, bottom):
    """Transform that scales a drawing spanning the given design-box bounds
    to fill PICTURE_BOX, centred in it."""
    box_l, box_t, box_r, box_b = PICTURE_BOX
    factor = min((box_r - box_l) / (right - left), (box_b - box_t) / (bottom - top))
    return (f"translate({(box_l + box_r) / 2} {(box_t + box_b) / 2}) scale({factor:.4f}) "
            f"translate({-(left + right) / 2} {-(top + bottom) / 2})")


def _label_band(w, h, inset, r, uid, gold, art):
    """The plain band under a label, clipped to the plate's fill, and the
    gold rule that closes it. art is drawn on the band, under the rule."""
    y = BAND_BOTTOM
    edge = inset + 6
    return (
        f'<clipPath id="band{uid}"><rect x="{inset}" y="{inset}" width="{w - 2 * inset}" '
        f'height="{h - 2 * inset}" rx="{r}"/></clipPath>'
        f'<g clip-path="url(#band{uid})">'
        f'<rect x="0" y="0" width="{w}" height="{y}" fill="{BAND_FILL}"/>'
        # a faint lift along the top so the band does not read as a hole
        f'<rect x="0" y="0" width="{w}" height="{inset + 14}" fill="#ffffff" opacity="0.04"/>'
        f'<clipPath id="bandOnly{uid}"><rect x="0" y="0" width="{w}" height="{y}"/></clipPath>'
        f'<g clip-path="url(#bandOnly{uid})">{art}</g>'
        '</g>'
        f'<path d="M{edge} {y + 2} H{w - edge}" stroke="#03050f" stroke-width="3" opacity="0.7"/>'
        f'<path d="M{edge} {y} H{w - edge}" stroke="{gold}" stroke-width="2.5"/>'
        f'<path d="M{w / 2} {y - 5} L{w / 2 + 6} {y} L{w / 2} {y + 5} L{w / 2 - 6} {y} Z" '
        f'fill="{gold}"/>')


def plate(w, h, rim="gold", uid="p", radius=None, rim_width=None, band=False,
          band_art=""):
    """SVG of a plate filling a w x h design box (in design units); with
    band, the top carries the label band (see BAND_BOTTOM), with band_art
    drawn on it."""
    main, dark, light = RIMS[rim]
    r = radius if radius is not None else min(w, h) * 0.16
    rw = rim_width if rim_width is not None else min(w, h) * 0.05
    inset = rw / 2 + 2
    inner = inset + rw * 0.9
    return (
        f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" '
        f'rx="{r}" fill="url(#fill{uid})" stroke="{dark}" stroke-width="{rw + 3}"/>' +
        (_label_band(w, h, inset, r, uid, main, band_art) if band else '') +
        f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" '
        f'rx="{r}" fill="none" stroke="{main}" stroke-width="{rw}"/>'
        f'<path d="M {inset + r} {inset} H {w - inset - r}" stroke="{light}" '
        f'stroke-width="{rw * 0.35}" stroke-linecap="round" opacity="0.8"/>'
        f'<rect x="{inner}" y="{inner}" width="{w - 2 * inner}" height="{h - 2 * inner}" '
        f'rx="{max(r - rw, 2)}" fill="none" stroke="#ffffff" stroke-opacity="0.18" '
        f'stroke-width="{max(rw * 0.25, 1)}"/>')

