"""The caravan of the journey map: eight frames of a gallop, seen from above.

Each frame is 100 x 100 and points up (the game rotates it about its centre,
0 degrees = up). Two white unicorns in harness pull a covered wagon. The cycle
is carried by the legs (a rotary gallop: hind pair, then fore pair, reaching
and gathering), a bob of the heads and bodies, swinging tails and manes, the
shadows shrinking in the airborne phase, and the wheel treads rolling back.
"""

import math
import os

from colours import (HORN_GOLD, INK, IRIS_HAIR, PARCHMENT_COVER, UNICORN_SHADE,
                     UNICORN_WHITE, WOOD, WOOD_DARK, WOOD_LIGHT)
from svg_render import document, render

FRAMES = 8
SIZE = 100

# Phase offsets (fractions of a stride) of the legs of a rotary gallop:
# (shoulder or hip, side, offset).
LEGS = (("hind", -1, 0.00), ("hind", 1, 0.10), ("fore", 1, 0.45), ("fore", -1, 0.55))
STRAP = "#a8303c"
MANE = "#c8b0ec"


def _leg(x, y, side, phase):
    """A leg from its root under the body to the hoof. Legs are drawn before
    the body, so a hoof shows only when it reaches ahead of the chest or
    behind the rump: that coming and going is the gallop seen from above."""
    reach = 13.0 * math.cos(2 * math.pi * phase)
    # legs splay a little outwards as they reach, so they show beside the body
    fx, fy = x + side * (1.0 + 2.6 * abs(math.cos(2 * math.pi * phase))), y - reach
    line = f'M{x:.2f} {y:.2f} L{fx:.2f} {fy:.2f}'
    return (f'<path d="{line}" stroke="{INK}" stroke-width="4.6" stroke-linecap="round"/>'
            f'<path d="{line}" stroke="{UNICORN_SHADE}" stroke-width="2.6" stroke-linecap="round"/>'
            f'<circle cx="{fx:.2f}" cy="{fy:.2f}" r="2.1" fill="{INK}"/>')


def _body(cx, y):
    """Shoulders and hindquarters from above as two overlapping ovals, outlined
    as one shape (both outlines first, then both fills); y is the chest."""
    ovals = ((cx, y + 9, 6.8, 10), (cx, y + 21, 7.6, 10.5))
    outline = "".join(f'<ellipse cx="{x}" cy="{yy}" rx="{rx}" ry="{ry}" fill="none" '
                      f'stroke="{INK}" stroke-width="3.2"/>' for x, yy, rx, ry in ovals)
    fill = "".join(f'<ellipse cx="{x}" cy="{yy}" rx="{rx}" ry="{ry}" fill="{UNICORN_WHITE}"/>'
                   for x, yy, rx, ry in ovals)
    return outline + fill


def _head(cx, poll):
    """Neck, head (muzzle towards y = 0), ears and horn; poll is the top of
    the head between the ears."""
    head = (f'M{cx - 3.6} {poll + 1} Q{cx - 4} {poll - 5} {cx - 2.4} {poll - 9} '
            f'Q{cx} {poll - 11.5} {cx + 2.4} {poll - 9} Q{cx + 4} {poll - 5} '
            f'{cx + 3.6} {poll + 1} Z')
    neck = (f'M{cx - 3.4} {poll} L{cx - 4.6} {poll + 10} L{cx + 4.6} {poll + 10} '
            f'L{cx + 3.4} {poll} Z')
    return (f'<path d="{neck}" fill="{UNICORN_WHITE}" stroke="{INK}" stroke-width="1.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="{head}" fill="{UNICORN_WHITE}" stroke="{INK}" stroke-width="1.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M{cx - 2.6} {poll} l-2 2.6 M{cx + 2.6} {poll} l2 2.6" stroke="{INK}" '
            f'stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M{cx - 1.9} {poll - 3} L{cx} {poll - 16} L{cx + 1.9} {poll - 3} Z" '
            f'fill="{HORN_GOLD}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>')


def unicorn(cx, phase):
    """One unicorn from above, centred on x = cx, head towards y = 0."""
    t = 2 * math.pi * phase
    nod = 1.4 * math.sin(t)            # head and neck stretch forward, then gather
    surge = 0.6 * math.sin(t + 0.8)    # the body rides forward on the push of the hind legs
    tail = 3.5 * math.sin(t + 1.3)
    mane = 1.8 * math.sin(t + 0.6)
    lift = 0.5 + 0.5 * math.sin(t)     # 1 = all hooves gathered, airborne
    chest = 26 - surge
    poll = 18 - nod - surge
    legs = "".join(
        _leg(cx + side * 5.6, (chest + 7 if kind == "fore" else chest + 21), side,
             phase + offset)
        for kind, side, offset in LEGS)
    tail_d = (f'M{cx} {chest + 29} Q{cx + tail * 0.5:.2f} {chest + 32} '
              f'{cx + tail:.2f} {chest + 35}')
    return (
        f'<ellipse cx="{cx + 3}" cy="{chest + 16}" rx="{9.5 - lift * 1.5:.2f}" '
        f'ry="{18 - lift * 2.5:.2f}" fill="#000000" opacity="0.22"/>'
        + legs +
        f'<path d="{tail_d}" fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round"/>'
        f'<path d="{tail_d}" fill="none" stroke="{MANE}" stroke-width="3.2" stroke-linecap="round"/>'
        + _body(cx, chest) +
        f'<path d="M{cx + 3} {chest + 4} Q{cx + 6} {chest + 14} {cx + 4} {chest + 26}" fill="none" '
        f'stroke="{UNICORN_SHADE}" stroke-width="3" stroke-linecap="round"/>'
        + _head(cx, poll) +
        f'<path d="M{cx} {poll + 1} Q{cx + mane:.2f} {poll + 6} {cx + mane * 0.4:.2f} {chest + 3}" '
        f'fill="none" stroke="{MANE}" stroke-width="2.6" stroke-linecap="round"/>'
        # breast collar of the harness
        f'<path d="M{cx - 6} {chest + 2} Q{cx} {chest - 2.5} {cx + 6} {chest + 2}" fill="none" '
        f'stroke="{STRAP}" stroke-width="2.2" stroke-linecap="round"/>')


def _wheel(x, y, phase):
    treads = "".join(
        f'<path d="M{x - 2.6} {y - 6 + ((k * 4 + phase * 4) % 12):.2f} h5.2" '
        f'stroke="{WOOD_DARK}" stroke-width="1.2"/>' for k in range(3))
    return (f'<rect x="{x - 3}" y="{y - 6}" width="6" height="12" rx="1.5" fill="{WOOD}" '
            f'stroke="{INK}" stroke-width="1.4"/>'
            f'<clipPath id="w{x}{y}"><rect x="{x - 3}" y="{y - 6}" width="6" height="12"/></clipPath>'
            f'<g clip-path="url(#w{x}{y})">{treads}</g>')


def wagon(phase):
    """The covered wagon, its front at y = 62 behind the team."""
    ribs = "".join(
        f'<path d="M32 {y} Q50 {y - 3} 68 {y}" fill="none" stroke="#b89a6a" stroke-width="1.4"/>'
        for y in (74, 81, 88))
    return (
        f'<rect x="32" y="65" width="42" height="34" rx="6" fill="#000000" opacity="0.22"/>'
        + _wheel(27, 71, phase) + _wheel(73, 71, phase)
        + _wheel(27, 90, phase) + _wheel(73, 90, phase) +
        f'<rect x="30" y="62" width="40" height="36" rx="3" fill="{WOOD}" stroke="{INK}" '
        f'stroke-width="1.6"/>'
        f'<rect x="31.5" y="67" width="37" height="30" rx="8" fill="{PARCHMENT_COVER}" '
        f'stroke="{INK}" stroke-width="1.4"/>'
        f'<path d="M34.5 71 Q36 82 34.5 93" fill="none" stroke="#ffffff" stroke-width="2" '
        f'opacity="0.8" stroke-linecap="round"/>'
        + ribs +
        # driver's bench and the driver, silver-haired
        f'<rect x="34" y="61" width="32" height="6" rx="1" fill="{WOOD_LIGHT}" stroke="{INK}" '
        f'stroke-width="1.2"/>'
        f'<circle cx="50" cy="64" r="3.4" fill="{IRIS_HAIR}" stroke="{INK}" stroke-width="1.2"/>')


def harness():
    """The pole between the pair, the yoke across their necks, and the traces
    from the collars back to the wagon's front corners."""
    return (
        f'<path d="M50 60 V27" stroke="{WOOD_DARK}" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M27 64 L26 40 M73 64 L74 40" stroke="{STRAP}" stroke-width="1.4"/>')


def yoke(chest):
    return (f'<path d="M29 {chest} H71" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M29 {chest} H71" stroke="{WOOD_LIGHT}" stroke-width="1.6" '
            f'stroke-linecap="round"/>')


def frame_svg(n):
    """Frame n of 1..FRAMES."""
    phase = (n - 1) / FRAMES
    body = (wagon(phase) + harness() +
            unicorn(33, phase) + unicorn(67, phase + 0.08) + yoke(28))
    return document(SIZE, SIZE, body)


def write_all(out_dir):
    for n in range(1, FRAMES + 1):
        path = f"animations/caravan/caravan{n}.png"
        render(frame_svg(n), os.path.join(out_dir, path), SIZE, SIZE)
        yield path
