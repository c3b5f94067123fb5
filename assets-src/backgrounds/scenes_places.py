"""Landmarks on the road north: the three mountains and the frozen tundra."""
import math
import random

from canvas import Canvas, mix, rgb
from creatures import caravan, unicorn
from figures import silhouette
from palette import INK
from scenery import (clouds, light_rays, mist, moon, peak, pine, range_band, ridge_pts, road, snowfall,
                     stars)


def _caravan_on_road(cv, x, y, h, facing=1, shade=None):
    """The party's wagon with its two unicorns, small on the road."""
    caravan(cv, x, y, h, facing)
    unicorn(cv, x + facing * h * 1.35, y, h * 0.95, facing)
    unicorn(cv, x + facing * h * 1.75, y + 4, h * 0.95, facing, mane="#f0a8c8")


def maelstrom_peak():
    """A black spire wrapped in a turning storm, lightning at its crown."""
    cv = Canvas(1000, 800, seed=101)
    cv.vgradient([(0, "#14122e"), (0.4, "#3a2e5e"), (0.7, "#8a5a7e"), (1, "#e0906a")])
    # the maelstrom: rings of cloud spiralling around the summit
    cx, cy = 520, 170
    for ring in range(7):
        lay = cv.layer()
        r = 90 + ring * 55
        col = mix("#c8b8e8", "#3a2e5e", ring / 7)
        for k in range(18):
            a = k / 18 * math.tau + ring * 0.5
            x = cx + math.cos(a) * r
            y = cy + math.sin(a) * r * 0.32
            cv.ellipse(x, y, 60 + ring * 6, 18 + ring * 3, rgb(col, 170), layer=lay)
        cv.paste(lay, blur=5)
    peak(cv, 520, 150, 330, 640, "#2a2440", "#4a3e66", snow="#d8d0ee", seed=3)
    peak(cv, 200, 360, 260, 640, "#3a3050", "#5a4a70", snow="#e0d8f0", seed=4)
    peak(cv, 840, 330, 280, 640, "#3a3050", "#5a4a70", snow="#e0d8f0", seed=5)
    # lightning forks from the eye of the storm
    for seed, (x0, y0) in ((1, (470, 130)), (2, (590, 150))):
        rnd = random.Random(seed)
        pts = [(x0, y0)]
        for _ in range(7):
            pts.append((pts[-1][0] + rnd.uniform(-30, 30), pts[-1][1] + rnd.uniform(20, 40)))
        lay = cv.layer()
        cv.line(pts, rgb("#e8e0ff", 255), 6, lay)
        cv.add_light(lay, blur=8)
        cv.line(pts, "#ffffff", 2.5)
    cv.glow(cx, cy, 140, "#d8c8ff", 0.6)
    range_band(cv, 640, 20, "#221a34", 6, shade="#120e1e", outline=INK)
    for i in range(16):
        pine(cv, i * 68 + 12, 700 + (i % 3) * 18, 90 + (i % 4) * 20, "#141020")
    road(cv, [(500, 640), (470, 700), (380, 810)], [(520, 640), (530, 700), (560, 810)], "#5a3a3e")
    _caravan_on_road(cv, 300, 760, 70)
    cv.paper(0.06)
    cv.vignette(0.45)
    return cv


def evermist_hills():
    """Soft rolling hills, each fold sunk in evening mist."""
    cv = Canvas(1000, 800, seed=111)
    cv.vgradient([(0, "#3a3a6e"), (0.45, "#9a7aa8"), (0.75, "#f2c0a0"), (1, "#f2d8b0")])
    cv.glow(700, 330, 260, "#ffe6b0", 0.8)
    cv.ellipse(700, 330, 48, 48, "#fff0d0")
    clouds(cv, 200, "#f4d8e0", 130, seed=9, count=5, scale=1.0, blur=10)
    bands = [("#8a7aa8", 380, 40), ("#6e6a98", 450, 45), ("#5a6a80", 520, 40), ("#4a6a5a", 590, 36),
             ("#36543e", 660, 30), ("#243a2a", 730, 24)]
    for i, (col, y, amp) in enumerate(bands):
        range_band(cv, y, amp, col, 30 + i, rough=0.42, outline=INK if i > 2 else None,
                   shade=mix(col, "#101420", 0.4))
        if i >= 2:
            for k in range(4 + i):
                x = (k + 0.5) * 1000 / (4 + i) + (i * 37 % 60)
                round_tree_y = y + 10 + (k % 2) * 12
                from scenery import round_tree
                round_tree(cv, x, round_tree_y, 26 + i * 9, mix(col, "#000000", 0.3), mix(col, "#ffffff", 0.15),
                           seed=k + i)
        mist(cv, y + 10, 44, "#f8eef4", 120 - i * 12, seed=i, count=12)
    road(cv, [(480, 590), (420, 680), (330, 810)], [(500, 590), (480, 680), (470, 810)], "#a08a6a")
    _caravan_on_road(cv, 440, 700, 56)
    cv.paper(0.06)
    cv.vignette(0.4)
    return cv


def enchanted_spires():
    """Crystal-topped rock spires glowing under a ribbon of aurora."""
    cv = Canvas(1000, 800, seed=121)
    cv.vgradient([(0, "#0e0f24"), (0.5, "#2a2a5e"), (0.8, "#4a3a7e"), (1, "#6a5a8e")])
    stars(cv, 220, 500, seed=21)
    # aurora curtains
    lay = cv.layer()
    for band, col in ((0, "#6affc8"), (1, "#b08aff")):
        for i in range(70):
            x = i * 15
            y = 140 + band * 60 + math.sin(i * 0.18 + band) * 50
            cv.line([(x, y), (x + 6, y + 160)], rgb(col, 90), 14, lay)
    cv.add_light(lay, blur=14)
    spires = [(130, 250, 60), (300, 120, 80), (470, 60, 95), (640, 150, 75), (820, 220, 70), (920, 330, 50)]
    for i, (x, top, w) in enumerate(spires):
        cv.poly([(x - w, 660), (x - w * 0.5, top + 120), (x - w * 0.18, top), (x + w * 0.2, top + 20),
                 (x + w * 0.55, top + 140), (x + w, 660)], "#2a2450", INK, 2)
        cv.poly([(x - w * 0.18, top), (x + w * 0.2, top + 20), (x + w * 0.55, top + 140), (x + w, 660),
                 (x + w * 0.1, 660)], "#3e3670", None)
        # the glowing crystal crown of each spire
        cx, cy = x, top - 10
        col = "#8ae8ff" if i % 2 else "#d8a8ff"
        cv.glow(cx, cy, w * 1.6, col, 0.8)
        cv.poly([(cx - w * 0.25, cy + 24), (cx - w * 0.12, cy - 40), (cx + w * 0.02, cy - 60),
                 (cx + w * 0.16, cy - 30), (cx + w * 0.26, cy + 24)], mix(col, "#ffffff", 0.4), INK, 1.5)
        cv.line([(cx + w * 0.02, cy - 60), (cx, cy + 22)], rgb("#ffffff", 200), 1.5)
    # floating motes of light
    rnd = random.Random(4)
    for _ in range(50):
        x, y = rnd.uniform(0, 1000), rnd.uniform(200, 700)
        cv.glow(x, y, 10, rnd.choice(["#8ae8ff", "#d8a8ff"]), 0.8)
    range_band(cv, 660, 16, "#1a1636", 41, shade="#0e0c20", outline=INK)
    road(cv, [(600, 660), (560, 720), (440, 810)], [(620, 660), (630, 720), (650, 810)], "#4a3a5e")
    _caravan_on_road(cv, 430, 770, 62)
    cv.paper(0.05)
    cv.vignette(0.45)
    return cv


def frozen_tundra():
    """The caravan caught in the white waste, the road lost under snow."""
    cv = Canvas(1000, 800, seed=131)
    cv.vgradient([(0, "#1e2a44"), (0.4, "#5a6a8a"), (0.7, "#a8b8d0"), (1, "#dfe9f2")])
    clouds(cv, 120, "#3a4a66", 220, seed=5, count=8, scale=1.5, blur=12)
    range_band(cv, 470, 50, "#9aaac4", 2, shade="#c8d4e4")
    range_band(cv, 540, 18, "#dfe9f2", 3, shade="#f4f8fc", outline=INK)
    # ice ridges and a few dead pines half-buried
    rnd = random.Random(8)
    for _ in range(9):
        x = rnd.uniform(0, 1000)
        y = rnd.uniform(580, 760)
        s = 0.5 + (y - 560) / 200
        cv.poly([(x - 40 * s, y), (x - 8 * s, y - 50 * s), (x + 12 * s, y - 30 * s), (x + 40 * s, y)],
                "#c8d8ec", INK, 1.2)
        cv.poly([(x - 8 * s, y - 50 * s), (x + 12 * s, y - 30 * s), (x + 40 * s, y), (x, y)], "#f4f8ff")
    for x, y, h in ((120, 600, 120), (860, 620, 150), (760, 580, 90)):
        cv.line([(x, y), (x, y - h)], "#2a3040", 4)
        for k in range(4):
            yy = y - h * 0.35 - k * h * 0.15
            cv.line([(x, yy), (x + (1 if k % 2 else -1) * h * 0.22, yy - h * 0.1)], "#2a3040", 2.5)
    # the caravan stuck in a drift, a lone unicorn head bowed
    caravan(cv, 470, 700, 150, 1, lit=True)
    cv.poly([(300, 720), (360, 650), (640, 660), (700, 730)], "#f4f8ff", INK, 1.5)
    unicorn(cv, 690, 720, 140, 1, head_down=True)
    silhouette(cv, "iris", 330, 720, 150, "#1e2438", 1)
    snowfall(cv, 700, seed=3, streak=1.2)
    cv.rect(0, 0, 1000, 800, rgb("#dfe9f2", 30))
    cv.paper(0.05)
    cv.vignette(0.55, color="#0e1424")
    return cv
