"""The round-cornered plate behind every button and icon.

Dark navy fill lit from the top left, a red or gold rim, and a thin inner
line that keeps the rim crisp when the plate is drawn at half size.
"""

from colours import (BUTTON_GOLD, BUTTON_GOLD_DARK, BUTTON_RED, BUTTON_RED_DARK,
                     NAVY, NAVY_LIGHT)

RIMS = {
    "gold": (BUTTON_GOLD, BUTTON_GOLD_DARK, "#f6dc8a"),
    "red": (BUTTON_RED, BUTTON_RED_DARK, "#f07a7a"),
}


def plate_defs(uid):
    return (f'<linearGradient id="fill{uid}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{NAVY_LIGHT}"/>'
            f'<stop offset="0.65" stop-color="{NAVY}"/>'
            f'<stop offset="1" stop-color="#0b1028"/></linearGradient>')


def plate(w, h, rim="gold", uid="p", radius=None, rim_width=None):
    """SVG of a plate filling a w x h design box (in design units)."""
    main, dark, light = RIMS[rim]
    r = radius if radius is not None else min(w, h) * 0.16
    rw = rim_width if rim_width is not None else min(w, h) * 0.05
    inset = rw / 2 + 2
    inner = inset + rw * 0.9
    return (
        f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" '
        f'rx="{r}" fill="url(#fill{uid})" stroke="{dark}" stroke-width="{rw + 3}"/>'
        f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" '
        f'rx="{r}" fill="none" stroke="{main}" stroke-width="{rw}"/>'
        f'<path d="M {inset + r} {inset} H {w - inset - r}" stroke="{light}" '
        f'stroke-width="{rw * 0.35}" stroke-linecap="round" opacity="0.8"/>'
        f'<rect x="{inner}" y="{inner}" width="{w - 2 * inner}" height="{h - 2 * inner}" '
        f'rx="{max(r - rw, 2)}" fill="none" stroke="#ffffff" stroke-opacity="0.18" '
        f'stroke-width="{max(rw * 0.25, 1)}"/>')

