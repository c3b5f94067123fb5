"""Landmarks on the road north: the three mountains and the frozen tundra."""
import math
import random

from canvas import Canvas, mix, rgb
from creatures import caravan, unicorn
from figures import figure
from palette import INK
from scenery import (clouds, mist, peak, pine, range_band, rolling_band, round_tree, skyline_y, snowfall, stars,
                     winding_road)


def _caravan_on_road(cv, x, y, h, facing=1, shade=None):
    """The party's wagon with its two unicorns, small on the road."""
    caravan(cv, x, y, h, facing)
    unicorn(cv, x + facing * h * 1.35, y, h * 0.95, facing)
    unicorn(cv, x + facing * h * 1.75, y + 4, h * 0.95, facing, mane="#f0a8c8")


def maelstrom_peak():
    """A black spire wrapped in a turning storm, lightning at its crown."""
    cv = Canvas(1000, 800, seed=101)
    cv.vgradient([(0, "#14122e"), (0.4, "#3a2e5e"), (0.7, "#8a5a7e"), (1, "#e0906a")])
    # the maelstrom: spiral arms of cloud turning round the summit, seen at a slant
    cx, cy = 520, 160
    cv.ellipse(cx, cy + 20, 470, 150, rgb("#2a2244", 200))
    for arm in range(5):
        lay = cv.layer()
        pts = []
        for i in range(90):
            th = i * 0.075 + arm * math.tau / 5
            r = 30 * math.exp(0.033 * i)
            pts.append((cx + math.cos(th) * r * 1.3, cy + math.sin(th) * r * 0.36))
        for i in range(len(pts) - 1):
            t = i / len(pts)
            col = mix("#f0e8ff", "#6a5a8e", t)
            cv.line([pts[i], pts[i + 1]], rgb(col, int(230 * (1 - t * 0.6))), 6 + 34 * t, lay)
        cv.paste(lay, blur=7)
    # storm clouds heaped round the rim of the whirl
    clouds(cv, 300, "#4a3e6e", 220, seed=12, count=6, scale=1.3, blur=3, light="#8a7aae", shadow="#221a36")
    peak(cv, 520, 130, 300, 640, "#1e1a30", "#3a3056", snow="#d8d0ee", seed=3, jag=22)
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
    winding_road(cv, [(520, 644), (480, 690), (560, 740), (470, 820)], 110, 6, "#5a3a3e")
    _caravan_on_road(cv, 470, 765, 70)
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
    bands = [("#9a84b0", 390, 30), ("#7a72a0", 450, 34), ("#5e6e88", 515, 34), ("#4a6a5a", 585, 32),
             ("#36543e", 655, 28), ("#243a2a", 730, 22)]
    for i, (col, y, amp) in enumerate(bands):
        sky_pts = rolling_band(cv, y, amp, col, 30 + i, shade=mix(col, "#101420", 0.35),
                               outline=INK if i > 2 else None, waves=2 + i * 0.4)
        if i >= 2:  # copses of round trees along the crests, in small groups
            rnd = random.Random(50 + i)
            for _ in range(2 + i // 2):
                gx = rnd.uniform(30, 970)
                for k in range(rnd.randint(2, 4)):
                    tx = gx + k * (18 + i * 5) + rnd.uniform(-6, 6)
                    ty = skyline_y(sky_pts, tx) + 6 + rnd.uniform(0, 10)
                    round_tree(cv, tx, ty, 22 + i * 9 + rnd.uniform(-4, 6), mix(col, "#000000", 0.3),
                               mix(col, "#ffffff", 0.15), seed=k + 7 * i)
        mist(cv, y + 14, 48, "#f8eef4", 130 - i * 14, seed=i, count=14)
    winding_road(cv, [(500, 592), (450, 640), (470, 700), (390, 820)], 110, 6, "#a08a6a")
    _caravan_on_road(cv, 400, 705, 56)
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
    spires = [(120, 260, 62, -0.05), (300, 130, 78, 0.04), (480, 60, 92, -0.02), (660, 160, 74, 0.06),
              (830, 230, 68, -0.04), (950, 340, 48, 0.03)]
    for i, (x, top, w, lean) in enumerate(spires):
        _spire(cv, x, top, w, lean, "#8ae8ff" if i % 2 else "#d8a8ff", seed=i)
    # floating motes of light
    rnd = random.Random(4)
    for _ in range(50):
        x, y = rnd.uniform(0, 1000), rnd.uniform(200, 700)
        cv.glow(x, y, 10, rnd.choice(["#8ae8ff", "#d8a8ff"]), 0.8)
    range_band(cv, 660, 16, "#1a1636", 41, shade="#0e0c20", outline=INK)
    # crystal outcrops glinting in the foreground
    for cx, cy, s, col in ((90, 760, 1.0, "#8ae8ff"), (200, 790, 0.7, "#d8a8ff"), (880, 770, 1.1, "#d8a8ff"),
                           (960, 730, 0.6, "#8ae8ff")):
        cv.glow(cx, cy - 30 * s, 90 * s, col, 0.6)
        cv.poly([(cx - 90 * s, cy + 40), (cx - 60 * s, cy - 10 * s), (cx + 50 * s, cy - 20 * s), (cx + 90 * s, cy + 40)],
                "#141028", INK, 1.5)
        for dx, hgt, lean in ((-30, 70, -0.3), (0, 110, 0.05), (26, 80, 0.35), (50, 50, 0.5)):
            bx = cx + dx * s
            tip = (bx + lean * hgt * s, cy - 10 * s - hgt * s)
            cv.poly([(bx - 11 * s, cy - 6 * s), tip, (bx + 11 * s, cy - 6 * s)], mix(col, "#ffffff", 0.3), INK, 1.2)
            cv.poly([tip, (bx + 11 * s, cy - 6 * s), (bx, cy - 6 * s)], mix(col, "#ffffff", 0.65))
    winding_road(cv, [(610, 662), (570, 700), (600, 750), (520, 820)], 120, 6, "#4a3a5e")
    _caravan_on_road(cv, 500, 765, 62)
    cv.paper(0.05)
    cv.vignette(0.45)
    return cv


def _spire(cv, x, top, w, lean, col, seed):
    """A tall twisted rock needle with glowing crystal veins and a crystal crown."""
    from creatures import smooth
    rnd = random.Random(seed)
    base = 670
    left, right = [], []
    for k in range(9):
        t = k / 8  # 0 at the base, 1 at the top
        y = base - (base - top) * t
        cx = x + lean * (base - y) + math.sin(t * 5 + seed) * w * 0.12
        half = w * (1 - t * 0.85) * (1 + rnd.uniform(-0.12, 0.12))
        left.append((cx - half, y))
        right.append((cx + half, y))
    outline = smooth(left + list(reversed(right)), closed=True, steps=4)
    cv.poly(outline, "#2a2450", INK, 2)
    lit = smooth([((l[0] + r[0]) / 2, l[1]) for l, r in zip(left, right)] + list(reversed(right)), True, 4)
    cv.poly(lit, "#3e3670")
    # crystal veins: thin lines of light climbing the rock
    lay = cv.layer()
    for v in range(2):
        pts = [(l[0] + (r[0] - l[0]) * (0.3 + 0.4 * v + 0.1 * math.sin(k + v)), l[1])
               for k, (l, r) in enumerate(zip(left, right))]
        cv.line(pts[1:], rgb(col, 200), 2.5, lay)
    cv.add_light(lay, blur=3)
    cv.paste(lay, opacity=0.8)
    # the crown: a cluster of shards of different heights
    tx, ty = (left[-1][0] + right[-1][0]) / 2, top
    cv.glow(tx, ty - 20, w * 1.7, col, 0.8)
    for dx, hgt, wd in ((-0.22, 0.5, 0.12), (0.2, 0.6, 0.12), (0.0, 1.0, 0.16), (-0.1, 0.7, 0.1), (0.12, 0.8, 0.1)):
        sx = tx + dx * w
        tipx = sx + dx * w * 0.4
        cv.poly([(sx - wd * w, ty + 10), (tipx, ty - hgt * w), (sx + wd * w, ty + 10)],
                mix(col, "#ffffff", 0.35), INK, 1.2)
        cv.poly([(tipx, ty - hgt * w), (sx + wd * w, ty + 10), (sx, ty + 10)], mix(col, "#ffffff", 0.65))
    # two shards floating free above it
    for k in range(2):
        fx, fy = tx + (k - 0.5) * w * 1.1, ty - w * (1.2 + 0.3 * k)
        cv.glow(fx, fy, 26, col, 0.8)
        cv.poly([(fx, fy - 14), (fx + 6, fy), (fx, fy + 14), (fx - 6, fy)], mix(col, "#ffffff", 0.5), INK, 1)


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
        # wind-carved drifts: a lit crest over a blue shadow
        from creatures import smooth
        cv.poly(smooth([(x - 70 * s, y), (x - 30 * s, y - 22 * s), (x + 20 * s, y - 30 * s), (x + 60 * s, y - 8 * s),
                        (x + 80 * s, y), (x, y + 6 * s)]), "#c8d8ec", mix(INK, "#c8d8ec", 0.5), 1.0)
        cv.poly(smooth([(x - 50 * s, y - 6 * s), (x - 20 * s, y - 24 * s), (x + 20 * s, y - 28 * s),
                        (x + 10 * s, y - 14 * s)]), "#f4f8ff")
    for x, y, h in ((120, 600, 120), (860, 620, 150), (760, 580, 90)):
        cv.line([(x, y), (x, y - h)], "#2a3040", 4)
        for k in range(4):
            yy = y - h * 0.35 - k * h * 0.15
            cv.line([(x, yy), (x + (1 if k % 2 else -1) * h * 0.22, yy - h * 0.1)], "#2a3040", 2.5)
    # the caravan stuck in a drift, a unicorn worn out, Iris in the wind
    caravan(cv, 470, 700, 150, 1, lit=True)
    from creatures import smooth
    drift = smooth([(280, 735), (330, 668), (420, 650), (560, 662), (650, 690), (720, 740), (500, 760)])
    cv.poly(drift, "#f4f8ff", INK, 1.5)
    cv.poly(smooth([(330, 690), (420, 664), (560, 672), (520, 690), (420, 684)]), "#c8d8ec")
    unicorn(cv, 720, 735, 150, 1, head_down=True)
    figure(cv, "iris", 250, 760, 230, 1, pose="hold")
    snowfall(cv, 900, seed=3)
    snowfall(cv, 260, seed=4, streak=0.8)
    cv.rect(0, 0, 1000, 800, rgb("#dfe9f2", 30))
    cv.paper(0.05)
    cv.vignette(0.55, color="#0e1424")
    return cv
