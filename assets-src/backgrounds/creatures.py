"""Unicorns, the caravan and the angry goblin, in the same flat ink style.

Each is drawn in its own frame (origin on the ground under its middle, unit
size = its height in pixels) through figures.Placed, so facing and scale work
the same way as for the heroines.
"""
import math

from canvas import rgb
from figures import Placed
from palette import (GOBLIN, GOBLIN_DARK, HORN_GOLD, INK, UNICORN_SHADE, UNICORN_WHITE, WOOD,
                     WOOD_DARK, WOOD_LIGHT)


def smooth(points, closed=True, steps=8):
    """Catmull-Rom curve through the control points (a rounder ink line)."""
    n = len(points)
    out = []
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(points[-1])
    return out


def _rotate(pts, centre, degrees):
    a = math.radians(degrees)
    cx, cy = centre
    return [(cx + (u - cx) * math.cos(a) - (v - cy) * math.sin(a),
             cy + (u - cx) * math.sin(a) + (v - cy) * math.cos(a)) for u, v in pts]


def _leg(pl, joints, color, hoof):
    """A tapering leg: strong above the knee, slim below, a gold hoof."""
    top, knee, fetlock, end = joints
    pl.limb([top, knee], color, 0.075)
    pl.limb([knee, fetlock, end], color, 0.042)
    pl.circle(knee[0], knee[1], 0.028, color, outline=False)
    pl.poly([(end[0] - 0.03, end[1] + 0.01), (end[0] - 0.022, end[1] - 0.03), (end[0] + 0.022, end[1] - 0.03),
             (end[0] + 0.034, end[1] + 0.01)], hoof)


def unicorn(cv, x, y, h, facing=1, layer=None, mane="#c8b0ec", head_down=False, stride=0.0):
    """A white unicorn standing on (x, y), h pixels from hooves to horn tip.

    head_down bows the head and neck (grazing, or worn out); stride spreads
    the legs as in a walk (0 = standing square)."""
    pl = Placed(cv, x, y, h, facing, layer)
    bow = 38 if head_down else 0
    withers = (0.18, -0.6)

    def head_part(pts):
        return _rotate(pts, withers, bow)

    legs = {  # (hip/shoulder, knee/hock, fetlock, hoof) near and far
        "front": [(0.24, -0.46), (0.27 + stride * 0.1, -0.24), (0.26 + stride * 0.16, -0.07),
                  (0.28 + stride * 0.17, -0.01)],
        "back": [(-0.3, -0.48), (-0.37 - stride * 0.08, -0.24), (-0.34 - stride * 0.14, -0.07),
                 (-0.33 - stride * 0.14, -0.01)],
    }
    for leg in legs.values():  # far legs, in shade and a little offset
        far = [(u + 0.05, v) for u, v in leg]
        _leg(pl, far, UNICORN_SHADE, "#b89a4a")
    tail = [(-0.38, -0.6), (-0.5, -0.62), (-0.58, -0.5), (-0.61, -0.32), (-0.57, -0.17), (-0.53, -0.3),
            (-0.5, -0.44), (-0.43, -0.52)]
    pl.poly(smooth(tail), mane)
    pl.stroke(smooth(tail[1:5], closed=False), "#ffffff", 0.008)
    body = [(-0.33, -0.63), (-0.1, -0.6), (0.16, -0.66), (0.33, -0.56), (0.31, -0.4), (0.05, -0.33),
            (-0.26, -0.36), (-0.41, -0.5)]
    neck = head_part([(0.1, -0.6), (0.24, -0.8), (0.34, -0.88), (0.44, -0.74), (0.34, -0.5)])
    for leg in legs.values():  # near legs, their tops hidden under the body
        _leg(pl, leg, UNICORN_WHITE, HORN_GOLD)
    pl.poly(smooth(neck), UNICORN_WHITE)
    pl.poly(smooth(body), UNICORN_WHITE)
    pl.poly(smooth([(-0.3, -0.4), (0.0, -0.36), (0.26, -0.43), (0.0, -0.41)]), UNICORN_SHADE, outline=False)
    head = head_part([(0.32, -0.86), (0.4, -0.9), (0.55, -0.79), (0.58, -0.72), (0.52, -0.69), (0.42, -0.71)])
    pl.poly(smooth(head), UNICORN_WHITE)
    ear = head_part([(0.34, -0.87), (0.33, -0.96), (0.38, -0.89)])
    pl.poly(ear, UNICORN_WHITE)
    horn = head_part([(0.38, -0.9), (0.5, -1.02), (0.42, -0.87)])
    pl.poly(horn, HORN_GOLD)
    for t in (0.3, 0.55, 0.75):
        a = head_part([(0.38 + 0.12 * t + 0.01, -0.9 - 0.12 * t + 0.01)])[0]
        b = head_part([(0.4 + 0.1 * t, -0.89 - 0.12 * t + 0.03)])[0]
        pl.stroke([a, b], "#b8862a", 0.006)
    eye = head_part([(0.43, -0.815)])[0]
    pl.circle(eye[0], eye[1], 0.014, INK, outline=False, ry=0.011)
    nostril = head_part([(0.55, -0.735)])[0]
    pl.circle(nostril[0], nostril[1], 0.006, "#8a8aa8", outline=False)
    # mane flowing down the crest of the neck, with a forelock
    crest = head_part([(0.33, -0.9), (0.28, -0.86), (0.2, -0.76), (0.12, -0.64), (0.06, -0.58), (0.02, -0.66),
                       (0.1, -0.72), (0.13, -0.82), (0.22, -0.9)])
    pl.poly(smooth(crest), mane)
    fore = head_part([(0.36, -0.9), (0.42, -0.86), (0.38, -0.84)])
    pl.poly(fore, mane)
    return pl


def caravan(cv, x, y, h, facing=1, layer=None, lit=True, angle=0.0, wheels=(True, True)):
    """The old covered wagon: canvas hood, wooden bed and two wheels."""
    pl = Placed(cv, x, y, h, facing, layer, angle)
    pl.poly([(-0.75, -0.42), (0.55, -0.42), (0.6, -0.26), (-0.78, -0.26)], WOOD)
    pl.poly([(-0.78, -0.3), (0.6, -0.3), (0.6, -0.26), (-0.78, -0.26)], WOOD_DARK, outline=False)
    hood = [(-0.72, -0.42), (-0.76, -0.8), (-0.6, -0.98), (-0.2, -1.0), (0.25, -0.98), (0.48, -0.84),
            (0.5, -0.42)]
    pl.poly(hood, "#efe2c4")
    for u in (-0.45, -0.1, 0.25):
        pl.stroke([(u, -0.42), (u + 0.02, -0.99)], "#c9b48a", 0.012)
    if lit:  # a warm lantern at the front
        lx, ly = pl.p(0.56, -0.62)
        cv.glow(lx, ly, h * 0.35, "#ffb050", 0.8)
        pl.circle(0.56, -0.62, 0.04, "#ffd25e")
    pl.stroke([(0.5, -0.42), (0.56, -0.58)], WOOD_DARK, 0.015)
    pl.stroke([(0.55, -0.32), (1.05, -0.3)], WOOD_DARK, 0.025)
    for u, present in zip((-0.5, 0.3), wheels):
        if not present:
            continue
        pl.circle(u, -0.2, 0.2, WOOD_DARK)
        pl.circle(u, -0.2, 0.16, WOOD_LIGHT)
        for k in range(6):
            a = k / 6 * math.tau
            pl.stroke([(u, -0.2), (u + math.cos(a) * 0.15, -0.2 + math.sin(a) * 0.15)], WOOD_DARK, 0.015)
        pl.circle(u, -0.2, 0.04, WOOD_DARK)
    return pl


def goblin(cv, x, y, h, facing=-1, layer=None, pose="club", eye="#ff3b2a"):
    """The angry goblin: hunched, big-eared, red-eyed, with a spiked club."""
    pl = Placed(cv, x, y, h, facing, layer)
    skin, dark = GOBLIN, GOBLIN_DARK
    for u in (-0.12, 0.1):  # bowed legs
        pl.limb([(u, -0.42), (u + 0.06 * (1 if u > 0 else -1), -0.22), (u, -0.03)], skin, 0.08)
        pl.circle(u + 0.03, -0.02, 0.07, dark, ry=0.03)
    # ragged leather tunic over a big belly
    pl.poly([(-0.2, -0.78), (0.18, -0.8), (0.26, -0.5), (0.22, -0.34), (0.12, -0.38), (0.05, -0.32),
             (-0.05, -0.38), (-0.15, -0.32), (-0.24, -0.4), (-0.26, -0.6)], "#6a4428")
    pl.poly([(-0.06, -0.72), (0.2, -0.7), (0.24, -0.5), (0.05, -0.46)], "#84563a", outline=False)
    # head with the ears
    pl.poly([(-0.14, -0.92), (-0.42, -1.04), (-0.16, -0.84)], skin)
    pl.poly([(0.16, -0.94), (0.44, -1.1), (0.2, -0.84)], skin)
    pl.circle(0.02, -0.9, 0.17, skin, ry=0.15)
    pl.circle(-0.05, -0.84, 0.11, dark, outline=False, ry=0.05)
    # glowing angry eyes under a heavy brow
    for du in (-0.05, 0.07):
        ex, ey = pl.p(du, -0.93)
        cv.glow(ex, ey, h * 0.06, eye, 0.9)
        pl.circle(du, -0.93, 0.028, "#ffe070", ry=0.02)
        pl.circle(du, -0.93, 0.012, INK, outline=False)
    pl.poly([(-0.11, -0.99), (0.0, -0.95), (0.13, -1.0), (0.12, -0.96), (0.0, -0.92), (-0.1, -0.955)], dark)
    # snarling mouth with teeth
    pl.poly([(-0.07, -0.84), (0.1, -0.84), (0.06, -0.79), (-0.04, -0.79)], "#3a0f12")
    for du in (-0.05, 0.0, 0.05):
        pl.poly([(du, -0.84), (du + 0.025, -0.84), (du + 0.012, -0.81)], "#fff6d0", outline=False)
    # arms: one raises the club, one clawing forward
    pl.limb([(-0.2, -0.72), (-0.3, -0.6), (-0.22, -0.5)], skin, 0.07)
    if pose == "club":
        pl.limb([(0.16, -0.74), (0.3, -0.86), (0.3, -1.02)], skin, 0.07)
        club = [(0.26, -1.0), (0.2, -1.38), (0.28, -1.44), (0.38, -1.38), (0.34, -1.0)]
        pl.poly(club, WOOD)
        for v in (-1.15, -1.27, -1.36):
            pl.poly([(0.22, v), (0.14, v - 0.03), (0.22, v - 0.04)], "#d8d0c0")
            pl.poly([(0.36, v), (0.44, v - 0.03), (0.36, v - 0.04)], "#d8d0c0")
        pl.circle(0.3, -1.02, 0.05, skin)
    elif pose == "torch":
        pl.limb([(0.16, -0.74), (0.3, -0.86), (0.3, -1.02)], skin, 0.07)
        pl.limb([(0.26, -0.92), (0.36, -1.3)], WOOD_DARK, 0.04)
        fx, fy = pl.p(0.37, -1.36)
        cv.glow(fx, fy, h * 0.45, "#ff8a2a", 0.9)
        pl.poly([(0.31, -1.3), (0.33, -1.42), (0.37, -1.38), (0.39, -1.52), (0.43, -1.36), (0.44, -1.3)], "#ff8a2a")
        pl.poly([(0.34, -1.31), (0.37, -1.42), (0.41, -1.31)], "#ffd25e", outline=False)
        pl.circle(0.3, -1.0, 0.05, skin)
    else:
        pl.limb([(0.16, -0.74), (0.34, -0.7), (0.46, -0.76)], skin, 0.07)
        for k in range(3):
            pl.stroke([(0.46, -0.76), (0.54, -0.8 + k * 0.04)], "#fff6d0", 0.012)
    return pl


def crown(cv, x, y, w, layer=None, glow=True):
    """The Crown of Eternity: gold, five points, a star gem in the middle."""
    pl = Placed(cv, x, y, w, 1, layer)
    if glow:
        cv.glow(x, y - w * 0.3, w * 1.6, "#ffe6a0", 0.9)
    pts = [(-0.5, 0.0), (-0.55, -0.5), (-0.3, -0.22), (-0.18, -0.62), (0.0, -0.28), (0.18, -0.62),
           (0.3, -0.22), (0.55, -0.5), (0.5, 0.0)]
    pl.poly(pts, "#f0c85a")
    pl.poly([(-0.5, 0.0), (0.5, 0.0), (0.52, -0.12), (-0.52, -0.12)], "#d49a2e")
    pl.poly([(0.0, -0.28), (0.18, -0.62), (0.3, -0.22), (0.5, 0.0), (0.1, 0.0)], "#ffe08a", outline=False)
    for u, c in ((-0.3, "#c0303a"), (0.0, "#7fd0ff"), (0.3, "#5fbf6a")):
        pl.circle(u, -0.06, 0.05, c)
    for u, v in ((-0.55, -0.5), (-0.18, -0.62), (0.18, -0.62), (0.55, -0.5)):
        pl.circle(u, v, 0.04, "#fff3c8")
    gx, gy = pl.p(0.0, -0.42)
    cv.glow(gx, gy, w * 0.35, "#bfe6ff", 1.0)
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 0.1 if i % 2 == 0 else 0.04
        star.append((math.cos(a) * r, -0.42 + math.sin(a) * r))
    pl.poly(star, "#eaf8ff")
    return pl


def campfire(cv, x, y, s, layer=None):
    pl = Placed(cv, x, y, s, 1, layer)
    cv.glow(x, y - s * 0.3, s * 3.0, "#ff9a3c", 0.8)
    for a, b in (((-0.5, 0.0), (0.4, -0.12)), ((0.5, 0.0), (-0.4, -0.12))):
        pl.limb([a, b], "#5a3520", 0.1)
    pl.poly([(-0.3, -0.05), (-0.2, -0.6), (-0.05, -0.35), (0.05, -0.9), (0.18, -0.4), (0.28, -0.62),
             (0.32, -0.05)], "#ff8a2a")
    pl.poly([(-0.15, -0.05), (-0.05, -0.4), (0.05, -0.55), (0.14, -0.3), (0.18, -0.05)], "#ffd25e", outline=False)
    return pl


def lantern(cv, x, y, s, layer=None, strength=0.9, color="#ffb050"):
    """A hanging lantern whose ring is at (x, y), s pixels tall."""
    cv.glow(x, y + s * 0.6, s * 5, color, strength)
    cv.poly([(x - s * 0.3, y + s * 0.2), (x + s * 0.3, y + s * 0.2), (x + s * 0.35, y + s),
             (x - s * 0.35, y + s)], "#ffd98a", INK, 1.5, layer)
    cv.poly([(x - s * 0.4, y + s * 0.1), (x + s * 0.4, y + s * 0.1), (x + s * 0.3, y + s * 0.25),
             (x - s * 0.3, y + s * 0.25)], "#3a2618", INK, 1.2, layer)
    cv.rect(x - s * 0.4, y + s, x + s * 0.4, y + s * 1.1, "#3a2618", INK, 1.2, layer)
    cv.line([(x, y - s * 0.2), (x, y + s * 0.1)], INK, 1.5, layer)
    cv.ellipse(x, y + s * 0.6, s * 0.12, s * 0.22, rgb("#fff6d0"), layer=layer)
