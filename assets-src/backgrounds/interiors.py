"""Rooms: the tavern's hall, its tables, the shop's shelves and the stable.

The rooms are lit from warm points (hearth, candles, lanterns) against a dark
timber shell, so that the lit middle still reads once the console's dark
frame lies over it.
"""
import math
import random

from canvas import mix, rgb
from creatures import lantern
from palette import INK, STONE, STONE_DARK, WOOD, WOOD_DARK, WOOD_LIGHT


def timber_room(cv, floor_y, wall=("#5a3a26", "#2e1c14"), seed=1):
    """Plank wall, a heavy beam ceiling and a floor in perspective."""
    cv.vgradient([(0, wall[1]), (0.6, wall[0]), (1, mix(wall[0], "#000000", 0.2))], (0, 0, cv.w, floor_y))
    rnd = random.Random(seed)
    x = 0
    while x < cv.w:
        pw = rnd.uniform(60, 110)
        cv.line([(x, 0), (x, floor_y)], rgb("#1a0f0a", 120), 2)
        for _ in range(2):
            ky = rnd.uniform(100, floor_y - 40)
            cv.ellipse(x + pw * 0.5, ky, 5, 2.5, rgb("#1a0f0a", 70))
        x += pw
    # floor boards converge towards the middle
    cv.vgradient([(0, "#6a4428"), (1, "#2a1810")], (0, floor_y, cv.w, cv.h))
    for i in range(-14, 15):
        cv.line([(cv.w / 2 + i * 30, floor_y), (cv.w / 2 + i * 160, cv.h)], rgb("#1a0f0a", 110), 1.5)
    for k in range(1, 6):
        y = floor_y + (cv.h - floor_y) * (k / 6) ** 1.6
        cv.line([(0, y), (cv.w, y)], rgb("#1a0f0a", 60), 1)
    cv.rect(0, floor_y - 6, cv.w, floor_y + 4, WOOD_DARK, INK, 1.5)
    # ceiling beams
    cv.rect(0, 0, cv.w, 46, "#24160e", INK, 2)
    for bx in range(-40, cv.w + 80, 260):
        cv.poly([(bx, 46), (bx + 40, 46), (bx + 90, 130), (bx + 70, 130)], "#2e1c12", INK, 1.5)


def window(cv, x, y, w, h, sky=("#2a2a5a", "#6b4a7e"), moon=False):
    cv.rect(x - 10, y - 10, x + w + 10, y + h + 10, WOOD_DARK, INK, 2)
    from canvas import Canvas  # noqa: F401  (type only)
    lay = cv.layer()
    cv.vgradient([(0, sky[0]), (1, sky[1])], (x, y, x + w, y + h), lay)
    mask = cv.layer()
    cv.poly([(x, y + h), (x, y + w / 2)] + [(x + w / 2 + math.cos(math.pi + math.pi * i / 16) * w / 2,
                                            y + w / 2 + math.sin(math.pi + math.pi * i / 16) * w / 2)
                                           for i in range(17)] + [(x + w, y + h)], "#ffffff", layer=mask)
    lay.putalpha(mask.getchannel("A"))
    cv.paste(lay)
    if moon:
        cv.ellipse(x + w * 0.65, y + h * 0.35, w * 0.12, w * 0.12, "#eef0f8")
        cv.ellipse(x + w * 0.42, y + h * 0.42, w * 0.07, w * 0.07, "#dfe3f8")
    cv.line([(x + w / 2, y), (x + w / 2, y + h)], WOOD_DARK, 5)
    cv.line([(x, y + h * 0.55), (x + w, y + h * 0.55)], WOOD_DARK, 5)


def hearth(cv, x, floor_y, w, h):
    """A stone fireplace with a roaring fire, its centre at x."""
    rnd = random.Random(5)
    cv.glow(x, floor_y - h * 0.3, w * 2.2, "#ff8a2a", 0.7)
    cv.rect(x - w / 2, floor_y - h, x + w / 2, floor_y, STONE_DARK, INK, 2)
    for row in range(int(h / 28)):
        off = 0 if row % 2 else 22
        for col in range(-1, int(w / 44) + 1):
            bx = x - w / 2 + off + col * 44
            by = floor_y - h + row * 28
            if bx + 40 > x - w / 2 and bx < x + w / 2:
                cv.rect(max(bx, x - w / 2) + 2, by + 2, min(bx + 40, x + w / 2) - 2, by + 26,
                        mix(STONE, STONE_DARK, rnd.uniform(0.1, 0.6)))
    ow, oh = w * 0.6, h * 0.55
    cv.poly([(x - ow / 2, floor_y), (x - ow / 2, floor_y - oh * 0.7), (x, floor_y - oh),
             (x + ow / 2, floor_y - oh * 0.7), (x + ow / 2, floor_y)], "#140a08", INK, 2)
    for i in range(5):
        fx = x - ow * 0.3 + i * ow * 0.15
        fh = oh * rnd.uniform(0.35, 0.7)
        cv.poly([(fx - 16, floor_y - 6), (fx, floor_y - fh), (fx + 16, floor_y - 6)], "#ff8a2a")
        cv.poly([(fx - 8, floor_y - 6), (fx, floor_y - fh * 0.6), (fx + 8, floor_y - 6)], "#ffd25e")
    cv.glow(x, floor_y - oh * 0.3, ow * 0.8, "#ffb050", 0.9)
    cv.rect(x - w / 2 - 14, floor_y - h - 18, x + w / 2 + 14, floor_y - h, WOOD, INK, 2)


def barrels(cv, x, floor_y, count, size=70):
    for i in range(count):
        bx = x + i * size * 0.95
        cv.ellipse(bx, floor_y - size * 0.55, size * 0.45, size * 0.55, WOOD, INK, 1.8)
        cv.ellipse(bx + size * 0.1, floor_y - size * 0.55, size * 0.22, size * 0.5, WOOD_LIGHT)
        for dy in (-0.85, -0.25):
            cv.line([(bx - size * 0.42, floor_y + size * dy), (bx + size * 0.42, floor_y + size * dy)],
                    "#2a1c14", 3)


def table(cv, cx, top_y, w, depth, legs=True):
    """A round plank table seen slightly from above; returns its front edge y."""
    cv.ellipse(cx, top_y + depth * 0.62, w * 0.48, depth * 0.4, rgb("#000000", 90))
    if legs:
        cv.rect(cx - 14, top_y + depth * 0.4, cx + 14, top_y + depth * 1.6, WOOD_DARK, INK, 2)
    cv.ellipse(cx, top_y + 16, w / 2, depth / 2, WOOD_DARK, INK, 2)
    cv.ellipse(cx, top_y, w / 2, depth / 2, WOOD, INK, 2)
    cv.ellipse(cx - w * 0.05, top_y - depth * 0.08, w * 0.4, depth * 0.3, WOOD_LIGHT)
    for k in (-0.25, 0.0, 0.25):
        cv.line([(cx + w * k - 30, top_y - depth * 0.4), (cx + w * k + 30, top_y + depth * 0.4)],
                rgb("#3a2618", 90), 1.2)
    return top_y + depth / 2 + 16


def candle(cv, x, y, s=1.0):
    cv.glow(x, y - 30 * s, 130 * s, "#ffb050", 0.85)
    cv.rect(x - 6 * s, y - 26 * s, x + 6 * s, y, "#f4ead0", INK, 1.2)
    cv.poly([(x - 5 * s, y - 28 * s), (x, y - 46 * s), (x + 5 * s, y - 28 * s)], "#ffd25e", INK, 1)


def mug(cv, x, y, s=1.0):
    cv.rect(x - 12 * s, y - 28 * s, x + 12 * s, y, WOOD_LIGHT, INK, 1.4)
    cv.ellipse(x, y - 28 * s, 12 * s, 4 * s, "#f4ead0", INK, 1)
    cv.line([(x + 12 * s, y - 22 * s), (x + 20 * s, y - 18 * s), (x + 12 * s, y - 8 * s)], INK, 3 * s)


def flask(cv, x, y, s, color):
    """A round potion flask standing on (x, y)."""
    cv.ellipse(x, y - s * 0.35, s * 0.35, s * 0.35, color, INK, 1.4)
    cv.ellipse(x - s * 0.12, y - s * 0.45, s * 0.09, s * 0.07, rgb("#ffffff", 170))
    cv.rect(x - s * 0.1, y - s * 0.85, x + s * 0.1, y - s * 0.65, "#d8e8f0", INK, 1.2)
    cv.rect(x - s * 0.12, y - s * 0.95, x + s * 0.12, y - s * 0.85, WOOD, INK, 1.2)


def sack(cv, x, y, s, color="#c9a46a"):
    cv.poly([(x - s * 0.45, y), (x - s * 0.5, y - s * 0.5), (x - s * 0.2, y - s * 0.8), (x - s * 0.1, y - s * 0.95),
             (x + s * 0.1, y - s * 0.95), (x + s * 0.2, y - s * 0.8), (x + s * 0.5, y - s * 0.5), (x + s * 0.45, y)],
            color, INK, 1.6)
    cv.line([(x - s * 0.18, y - s * 0.8), (x + s * 0.18, y - s * 0.8)], "#6a4428", 3)


def shelf(cv, x0, x1, y, depth=14):
    cv.rect(x0, y, x1, y + depth, WOOD_LIGHT, INK, 1.6)
    cv.rect(x0, y + depth, x1, y + depth + 6, WOOD_DARK)


def hanging_lanterns(cv, xs, y, s=26):
    for x in xs:
        cv.line([(x, 46), (x, y)], INK, 2)
        lantern(cv, x, y, s)
