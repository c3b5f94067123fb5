"""The five heroines and the hooded stranger, drawn the same way everywhere.

A figure is built in its own frame: feet at the origin, height 1 upwards
(negative y), then placed with a position, a height in picture pixels and a
facing (1 = looking right, -1 = looking left). Each heroine's signature
shapes (hair, garment, prop) come from her palette entry so that she is the
same person on every picture, whatever her size or pose.
"""
import math

from canvas import mix, rgb
from palette import INK, IRIS, LILAC, LILY, ROSE, STRANGER, STRANGER_DARK, VIERA

# Arm poses: (elbow, hand) of the near (right-hand side, facing) and far arm,
# in the figure's own frame.
POSES = {
    "rest": (((0.11, -0.62), (0.12, -0.5)), ((-0.11, -0.62), (-0.12, -0.5))),
    "hold": (((0.12, -0.64), (0.05, -0.56)), ((-0.12, -0.64), (-0.03, -0.56))),
    "raise": (((0.16, -0.86), (0.17, -1.0)), ((-0.11, -0.62), (-0.12, -0.5))),
    "cast": (((0.18, -0.78), (0.3, -0.86)), ((0.1, -0.7), (0.24, -0.74))),
    "offer": (((0.16, -0.68), (0.28, -0.66)), ((-0.11, -0.62), (-0.12, -0.5))),
    "harp": (((0.14, -0.64), (0.2, -0.62)), ((0.02, -0.66), (0.12, -0.7))),
    "both_up": (((0.16, -0.88), (0.2, -1.04)), ((-0.16, -0.88), (-0.2, -1.04))),
    "mug": (((0.13, -0.64), (0.16, -0.7)), ((-0.11, -0.62), (-0.1, -0.55))),
    "relax": (((0.14, -0.86), (0.06, -0.95)), ((-0.14, -0.86), (-0.06, -0.95))),
}


class Placed:
    """Maps a figure's own frame to picture pixels."""

    def __init__(self, cv, x, y, h, facing, layer, angle=0.0):
        self.cv, self.x, self.y, self.h, self.f, self.layer = cv, x, y, h, facing, layer
        self.ink_w = max(1.2, h * 0.006)
        self.cos, self.sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def p(self, u, v):
        """Own frame -> picture pixels; angle (degrees, clockwise) tilts about the feet."""
        du, dv = u * self.h * self.f, v * self.h
        return (self.x + du * self.cos - dv * self.sin, self.y + du * self.sin + dv * self.cos)

    def pts(self, seq):
        return [self.p(u, v) for u, v in seq]

    def poly(self, seq, fill, outline=True):
        self.cv.poly(self.pts(seq), fill, INK if outline else None, self.ink_w, self.layer)

    def circle(self, u, v, r, fill, outline=True, ry=None):
        x, y = self.p(u, v)
        self.cv.ellipse(x, y, r * self.h, (ry or r) * self.h, fill, INK if outline else None,
                        self.ink_w, self.layer)

    def limb(self, seq, color, width):
        pts = self.pts(seq)
        self.cv.line(pts, INK, width * self.h + self.ink_w * 2, self.layer)
        self.cv.line(pts, color, width * self.h, self.layer)

    def stroke(self, seq, color, width):
        self.cv.line(self.pts(seq), color, width * self.h, self.layer)


# -- shared body parts ------------------------------------------------------

def _dress(pl, main, dark, hem=0.17, waist=0.06):
    """A long A-line garment with a rounded hem and two soft folds."""
    sag = 0.025  # the hem bows towards the viewer
    hem_pts = [(hem - 2 * hem * i / 8, -0.03 + sag * math.sin(math.pi * i / 8)) for i in range(9)]
    pl.poly([(-0.085, -0.76), (0.085, -0.76), (waist, -0.58)] + hem_pts + [(-waist, -0.58)], main)
    back = [p for p in hem_pts if p[0] <= -0.02]
    pl.poly([(-0.085, -0.76), (-0.01, -0.76), (-0.02, -0.58), (-0.02, back[0][1])] + back + [(-waist, -0.58)],
            dark, outline=False)
    for u0, u1 in ((0.02, 0.07), (-0.05, -0.1)):
        pl.stroke([(u0, -0.5), (u1, -0.05)], mix(dark, INK, 0.3), 0.005)


def _feet(pl, color):
    pl.circle(-0.05, -0.015, 0.035, color, ry=0.018)
    pl.circle(0.06, -0.015, 0.035, color, ry=0.018)


def _head(pl, skin, eyes, hair, face=True):
    pl.poly([(-0.018, -0.79), (0.018, -0.79), (0.02, -0.75), (-0.02, -0.75)], skin)
    pl.circle(0.0, -0.86, 0.072, skin)
    if face and pl.h > 70:
        for du in (-0.026, 0.03):
            pl.circle(du + 0.012, -0.86, 0.009, eyes, outline=False, ry=0.012)
        pl.circle(0.045, -0.835, 0.012, rgb("#e88a8a", 110), outline=False, ry=0.007)
        pl.circle(-0.02, -0.835, 0.012, rgb("#e88a8a", 110), outline=False, ry=0.007)
        pl.stroke([(0.0, -0.826), (0.012, -0.82), (0.026, -0.826)], mix(skin, INK, 0.55), 0.006)
    # fringe, common to all styles
    pl.poly([(-0.078, -0.87), (-0.06, -0.925), (0.0, -0.945), (0.06, -0.925), (0.08, -0.87),
             (0.05, -0.895), (0.02, -0.88), (-0.02, -0.9), (-0.05, -0.88)], hair)
    if pl.h > 120:  # a sheen on the hair and a catch-light in each eye
        pl.stroke([(-0.045, -0.922), (-0.01, -0.935), (0.025, -0.932)], mix(hair, "#ffffff", 0.45), 0.007)
        if face and pl.h > 70:
            for du in (-0.026, 0.03):
                pl.circle(du + 0.015, -0.865, 0.0035, "#ffffff", outline=False)


def _locks(pl, color, bottom=-0.74):
    """Two locks of hair falling beside the face."""
    for s in (-1, 1):
        pl.poly([(0.07 * s, -0.92), (0.085 * s, -0.86), (0.09 * s, bottom), (0.06 * s, bottom + 0.03),
                 (0.062 * s, -0.86)], color)


def _arms(pl, pose, sleeve, skin, shoulder_y=-0.75):
    near, far = POSES[pose]
    for side, (elbow, hand) in ((-1, far), (1, near)):
        sh = (0.075 * side, shoulder_y)
        pl.limb([sh, elbow, hand], sleeve, 0.042)
        # a flared cuff just short of the hand
        cu = (elbow[0] + (hand[0] - elbow[0]) * 0.78, elbow[1] + (hand[1] - elbow[1]) * 0.78)
        pl.limb([cu, (elbow[0] + (hand[0] - elbow[0]) * 0.86, elbow[1] + (hand[1] - elbow[1]) * 0.86)],
                mix(sleeve, "#ffffff", 0.25), 0.058)
        pl.circle(hand[0], hand[1], 0.022, skin)
        pl.circle(sh[0], sh[1] + 0.01, 0.04, sleeve)


def _spell(pl, pose, color, core="#ffffff"):
    """A casting light just beyond the near hand: a glow ringed by sparks."""
    hu, hv = _hand(pose)
    cu, cv_ = hu + 0.09, hv - 0.02
    x, y = pl.p(cu, cv_)
    pl.cv.glow(x, y, pl.h * 0.22, color, 0.95)
    for k in range(7):
        a = k / 7 * math.tau
        r = 0.05 + 0.025 * (k % 2)
        sx, sy = pl.p(cu + math.cos(a) * r, cv_ + math.sin(a) * r)
        s = pl.h * (0.012 if k % 2 else 0.018)
        pl.cv.poly([(sx, sy - s), (sx + s * 0.35, sy), (sx, sy + s), (sx - s * 0.35, sy)], core)
    pl.circle(cu, cv_, 0.02, core, outline=False)


def _hand(pose, which="near"):
    near, far = POSES[pose]
    return (near if which == "near" else far)[1]


# -- the five heroines ------------------------------------------------------

def iris(pl, pose="rest"):
    h = IRIS
    # midnight cloak behind, starred, and long silver hair over it
    pl.poly([(-0.1, -0.78), (0.1, -0.78), (0.24, -0.02), (-0.26, -0.02)], h.main_dark)
    for u, v in ((-0.15, -0.3), (-0.08, -0.5), (0.14, -0.22), (-0.2, -0.12), (0.05, -0.4)):
        pl.circle(u, v, 0.006, h.accent, outline=False)
    pl.poly([(-0.08, -0.9), (0.08, -0.9), (0.11, -0.56), (0.0, -0.52), (-0.12, -0.56)], h.hair)
    _feet(pl, "#2a2f4a")
    _dress(pl, h.main, h.main_dark)
    pl.poly([(-0.03, -0.76), (0.03, -0.76), (0.06, -0.03), (-0.06, -0.03)], h.accent, outline=False)
    pl.stroke([(-0.06, -0.58), (0.06, -0.58)], "#c9d1e2", 0.012)
    _arms(pl, pose, h.main, h.skin)
    if pose == "cast":
        _spell(pl, pose, "#b8c8ff", "#f4f6ff")
    _head(pl, h.skin, h.eyes, h.hair)
    _locks(pl, h.hair, -0.68)
    # silver circlet with a crescent: the mark of the twin moons
    pl.stroke([(-0.07, -0.9), (0.0, -0.915), (0.07, -0.9)], "#eef0f8", 0.01)
    pl.circle(0.0, -0.93, 0.016, "#eef0f8", outline=False)
    pl.circle(0.008, -0.935, 0.013, h.main_dark, outline=False)
    pl.circle(0.0, -0.7, 0.018, "#eef0f8")
    pl.circle(0.007, -0.703, 0.014, h.main, outline=False)


def rose(pl, pose="harp", harp=True):
    h = ROSE
    # long gold braid down the back
    pl.poly([(-0.07, -0.9), (-0.02, -0.92), (-0.06, -0.6), (-0.1, -0.6)], h.hair)
    _feet(pl, "#5a2a3a")
    _dress(pl, h.main, h.main_dark, hem=0.19)
    pl.stroke([(-0.18, -0.05), (0.18, -0.05)], h.accent, 0.014)
    pl.stroke([(-0.06, -0.6), (0.06, -0.6)], h.accent, 0.014)
    if harp:
        hx, hy = _hand(pose, "near")
        _harp(pl, hx + 0.02, hy + 0.08, 0.22)
    _arms(pl, pose, h.main, h.skin)
    _head(pl, h.skin, h.eyes, h.hair)
    _locks(pl, h.hair, -0.8)
    pl.circle(-0.055, -0.9, 0.02, "#f08aa8")  # a rose in her hair
    for i in range(4):  # braid over the shoulder
        pl.circle(0.06, -0.8 + i * 0.04, 0.022, h.hair)


def _harp(pl, u, v, size):
    """A small gold harp standing on (u, v): a diagonal soundbox, a curved
    neck across the top, a pillar down the back, and vertical strings."""
    from creatures import smooth
    s = size / 0.22
    base, box_top, crest = (u, v), (u + 0.14 * s, v - 0.16 * s), (u - 0.01 * s, v - 0.25 * s)
    neck_ctrl = [box_top, (u + 0.12 * s, v - 0.21 * s), (u + 0.07 * s, v - 0.18 * s), (u + 0.02 * s, v - 0.22 * s),
                 crest]
    neck = smooth(neck_ctrl, closed=False, steps=6)

    def neck_y(x):
        pts = sorted(neck)
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            if xa <= x <= xb:
                return ya + (yb - ya) * (x - xa) / max(1e-9, xb - xa)
        return pts[0][1]

    for k in range(1, 7):
        x = u + 0.14 * s * k / 7.5
        bottom = v - 0.16 * s * (x - u) / (0.14 * s)
        pl.stroke([(x, bottom - 0.005), (x, neck_y(x) + 0.008)], "#fff3c8", 0.004)
    pillar = smooth([crest, (u - 0.025 * s, v - 0.12 * s), base], closed=False)
    for path, w in ((pillar, 0.016), (neck, 0.018), ([base, box_top], 0.03)):
        pl.stroke(path, INK, w + 0.012)
        pl.stroke(path, "#e8b84a", w)
    pl.stroke([(u + 0.01 * s, v - 0.02 * s), (box_top[0] - 0.01 * s, box_top[1] + 0.01 * s)], "#fff0b0", 0.006)
    pl.circle(crest[0], crest[1], 0.014, "#f08aa8")


def lily(pl, pose="raise", blade=True):
    h = LILY
    # crimson cape behind, dark ponytail
    pl.poly([(-0.1, -0.77), (0.08, -0.77), (0.2, -0.06), (-0.24, -0.02)], h.main_dark)
    pl.poly([(-0.05, -0.93), (-0.12, -0.9), (-0.16, -0.7), (-0.12, -0.66), (-0.07, -0.8)], h.hair)
    _feet(pl, "#3a3e4a")
    # steel greaves and a crimson tabard skirt
    pl.poly([(-0.07, -0.3), (-0.02, -0.3), (-0.03, -0.03), (-0.08, -0.03)], "#8e98a8")
    pl.poly([(0.02, -0.3), (0.08, -0.3), (0.09, -0.03), (0.04, -0.03)], "#a7b0be")
    pl.poly([(-0.07, -0.6), (0.07, -0.6), (0.13, -0.28), (-0.13, -0.28)], h.main)
    # breastplate
    pl.poly([(-0.09, -0.77), (0.09, -0.77), (0.075, -0.58), (-0.075, -0.58)], "#a7b0be")
    pl.poly([(0.0, -0.77), (0.09, -0.77), (0.075, -0.58), (0.0, -0.58)], "#d3d9e2", outline=False)
    pl.stroke([(-0.075, -0.59), (0.075, -0.59)], "#e0b04a", 0.012)
    hand = _hand(pose, "near")
    if blade and pose == "raise":
        _astral_blade(pl, hand, (hand[0] + 0.02, hand[1] - 0.5))
    elif blade:
        _astral_blade(pl, (hand[0], hand[1]), (hand[0] + 0.08, hand[1] + 0.42))
    _arms(pl, pose, "#a7b0be", h.skin)
    _head(pl, h.skin, h.eyes, h.hair)
    pl.poly([(-0.075, -0.86), (-0.07, -0.93), (0.0, -0.95), (0.06, -0.93), (0.078, -0.88), (0.03, -0.9),
             (-0.03, -0.9)], h.hair)
    pl.stroke([(-0.07, -0.905), (0.07, -0.905)], h.main, 0.012)  # crimson headband


def _astral_blade(pl, hilt, tip):
    """The Astral Blade: a pale star-blue blade with a gold guard, glowing."""
    x0, y0 = pl.p(*hilt)
    x1, y1 = pl.p(*tip)
    lay = pl.cv.layer()
    pl.cv.line([(x0, y0), (x1, y1)], rgb("#9fd8ff", 200), pl.h * 0.06, lay)
    pl.cv.add_light(lay, blur=pl.h * 0.03)
    pl.cv.line([(x0, y0), (x1, y1)], INK, pl.h * 0.03 + pl.ink_w * 2, pl.layer)
    pl.cv.line([(x0, y0), (x1, y1)], "#e6f4ff", pl.h * 0.03, pl.layer)
    pl.cv.line([(x0, y0), (x0 + (x1 - x0) * 0.9, y0 + (y1 - y0) * 0.9)], "#9fc8f0", pl.h * 0.008, pl.layer)
    dx, dy = (x1 - x0), (y1 - y0)
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    g = pl.h * 0.06
    gx, gy = x0 + dx * 0.04, y0 + dy * 0.04
    pl.cv.line([(gx - nx * g, gy - ny * g), (gx + nx * g, gy + ny * g)], INK, pl.h * 0.022 + 2, pl.layer)
    pl.cv.line([(gx - nx * g, gy - ny * g), (gx + nx * g, gy + ny * g)], "#e8b84a", pl.h * 0.022, pl.layer)
    pl.cv.ellipse(gx, gy, pl.h * 0.014, pl.h * 0.014, "#7fd0ff", INK, 1, pl.layer)


def lilac(pl, pose="cast", staff=True):
    h = LILAC
    # wild lilac hair, big and tousled behind the head
    wild = [(-0.12, -0.84), (-0.15, -0.92), (-0.1, -0.96), (-0.12, -1.01), (-0.04, -0.99), (0.0, -1.04),
            (0.04, -0.99), (0.11, -1.0), (0.1, -0.94), (0.15, -0.9), (0.11, -0.84), (0.14, -0.74),
            (0.07, -0.77), (-0.06, -0.76), (-0.14, -0.72)]
    pl.poly(wild, h.hair)
    _feet(pl, "#3b3322")
    _dress(pl, h.main, h.main_dark, hem=0.18)
    # ragged hem and a lilac sash
    pl.poly([(-0.18, -0.03), (-0.14, 0.0), (-0.1, -0.03), (-0.05, 0.005), (0.0, -0.03), (0.06, 0.005),
             (0.11, -0.03), (0.15, 0.0), (0.18, -0.03)], h.main_dark)
    pl.poly([(-0.065, -0.6), (0.065, -0.6), (0.07, -0.56), (-0.07, -0.56)], h.accent)
    pl.poly([(0.02, -0.56), (0.05, -0.56), (0.07, -0.4), (0.04, -0.42)], h.accent)
    if staff:
        hx, hy = _hand(pose, "far")
        pl.limb([(hx - 0.02, hy + 0.7), (hx + 0.03, hy - 0.3)], "#7a4f2e", 0.018)
        tip = pl.p(hx + 0.035, hy - 0.33)
        pl.cv.glow(tip[0], tip[1], pl.h * 0.12, "#b6f08a", 0.8)
        pl.circle(hx + 0.035, hy - 0.33, 0.026, "#d8ffb0")
        pl.circle(hx + 0.07, hy - 0.29, 0.02, "#7faa3a", ry=0.01)
    _arms(pl, pose, h.main, h.skin)
    if pose == "cast":
        _spell(pl, pose, "#b6f08a", "#eaffd0")
    _head(pl, h.skin, h.eyes, h.hair)
    _locks(pl, h.hair, -0.76)
    for u, v in ((-0.11, -0.94), (0.09, -0.97), (0.12, -0.86), (-0.02, -1.0), (-0.13, -0.8)):
        _leaf(pl, u, v)


def _leaf(pl, u, v, size=0.03):
    pl.poly([(u - size, v), (u, v - size * 0.6), (u + size, v), (u, v + size * 0.6)], "#7faa3a")
    pl.stroke([(u - size * 0.8, v), (u + size * 0.8, v)], "#3b5222", 0.004)


def viera(pl, pose="both_up", glow=False):
    h = VIERA
    # sky-blue veil falling behind the shoulders
    pl.poly([(-0.09, -0.93), (0.09, -0.93), (0.13, -0.62), (-0.14, -0.6)], h.accent)
    _feet(pl, "#8a7a68")
    _dress(pl, h.main, h.main_dark, hem=0.18)
    pl.poly([(-0.02, -0.58), (0.02, -0.58), (0.04, -0.05), (-0.04, -0.05)], h.accent, outline=False)
    pl.stroke([(-0.06, -0.58), (0.06, -0.58)], h.accent, 0.016)
    # the golden sun emblem on her chest
    cx, cy = 0.0, -0.68
    for i in range(8):
        a = i / 8 * math.tau
        pl.stroke([(cx + math.cos(a) * 0.02, cy + math.sin(a) * 0.02),
                   (cx + math.cos(a) * 0.04, cy + math.sin(a) * 0.04)], "#e8b84a", 0.008)
    pl.circle(cx, cy, 0.022, "#f2c95a")
    if glow:
        hx, hy = _hand(pose)
        for hand in (pl.p(hx, hy - 0.04), pl.p(-hx, hy - 0.04)):
            pl.cv.glow(hand[0], hand[1], pl.h * 0.35, "#fff3c0", 0.9)
    _arms(pl, pose, h.main, h.skin)
    _head(pl, h.skin, h.eyes, h.hair)
    pl.poly([(-0.085, -0.86), (-0.07, -0.93), (0.0, -0.955), (0.07, -0.93), (0.085, -0.86), (0.06, -0.9),
             (0.0, -0.925), (-0.06, -0.9)], h.accent)
    pl.circle(0.0, -0.935, 0.012, "#f2c95a")


def stranger(pl, pose="offer", eyes=True):
    """The hooded stranger: a tall deep-purple cloak and a shadowed face."""
    pl.poly([(-0.12, -0.82), (0.12, -0.82), (0.25, -0.01), (-0.27, -0.01)], STRANGER)
    pl.poly([(-0.12, -0.82), (-0.02, -0.82), (-0.06, -0.01), (-0.27, -0.01)], STRANGER_DARK, outline=False)
    # hood: a pointed cowl with a black opening
    pl.poly([(-0.11, -0.76), (-0.12, -0.9), (-0.04, -1.0), (0.05, -1.02), (0.12, -0.92), (0.12, -0.76)], STRANGER)
    pl.poly([(-0.06, -0.78), (-0.07, -0.88), (0.0, -0.94), (0.07, -0.9), (0.08, -0.78)], "#0b0612")
    if eyes:
        for du in (-0.02, 0.035):
            x, y = pl.p(du, -0.86)
            pl.cv.glow(x, y, pl.h * 0.02, "#d8a0ff", 0.9)
            pl.circle(du, -0.86, 0.007, "#f0d8ff", outline=False, ry=0.004)
    near = POSES[pose][0]
    pl.limb([(0.08, -0.74), near[0], near[1]], STRANGER, 0.05)
    hx, hy = near[1]
    pl.circle(hx, hy, 0.02, "#c8b8b0")
    if pose == "offer":  # the rolled map to the Crown
        pl.poly([(hx - 0.01, hy - 0.03), (hx + 0.12, hy - 0.05), (hx + 0.125, hy - 0.01), (hx - 0.005, hy + 0.01)],
                "#f1e3c2")
        pl.stroke([(hx + 0.05, hy - 0.04), (hx + 0.05, hy)], "#b3262e", 0.01)


HEROINES = {"iris": iris, "rose": rose, "lily": lily, "lilac": lilac, "viera": viera,
            "stranger": stranger}


def figure(cv, who, x, y, h, facing=1, layer=None, angle=0.0, **kw):
    """Draws `who` standing on (x, y), h pixels tall, tilted by angle degrees."""
    pl = Placed(cv, x, y, h, facing, layer, angle)
    HEROINES[who](pl, **kw)
    return pl


def silhouette(cv, who, x, y, h, color, facing=1, **kw):
    """The same figure flattened into one colour, for far or backlit people."""
    lay = cv.layer()
    figure(cv, who, x, y, h, facing, lay, **kw)
    alpha = lay.getchannel("A")
    flat = cv.layer()
    flat.paste(rgb(color), (0, 0, flat.size[0], flat.size[1]))
    flat.putalpha(alpha)
    cv.paste(flat)


def shopkeeper(pl, pose="hold"):
    """The town's stout merchant: not one of the party, so no signature colour."""
    pl.poly([(-0.14, -0.74), (0.14, -0.74), (0.22, -0.4), (0.18, -0.02), (-0.18, -0.02), (-0.22, -0.4)], "#5a6a4a")
    pl.poly([(-0.1, -0.66), (0.1, -0.66), (0.14, -0.05), (-0.14, -0.05)], "#e8dcc0")
    pl.stroke([(-0.12, -0.6), (0.12, -0.6)], "#8a6a44", 0.012)
    _arms(pl, pose, "#e8dcc0", "#e0b090")
    _head(pl, "#e0b090", "#3a2418", "#e0b090")
    pl.poly([(-0.075, -0.87), (-0.085, -0.83), (-0.06, -0.8), (-0.06, -0.86)], "#8a8a8a")
    pl.poly([(0.075, -0.87), (0.085, -0.83), (0.06, -0.8), (0.06, -0.86)], "#8a8a8a")
    pl.poly([(-0.02, -0.84), (0.04, -0.84), (0.06, -0.82), (0.0, -0.825), (-0.04, -0.82)], "#7a7a7a")


HEROINES["shopkeeper"] = shopkeeper
