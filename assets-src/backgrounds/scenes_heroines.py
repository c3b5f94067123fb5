"""The four companions, each in the place her backstory comes from."""
import random

from canvas import Canvas, rgb
from figures import _leaf, figure, Placed
from palette import INK
from scenery import clouds, light_rays, mist, range_band, stars, water


def adventurer1():
    """Rose and her harp under the comet over Silverglade."""
    cv = Canvas(1000, 800, seed=61)
    cv.vgradient([(0, "#1e2050"), (0.4, "#3e3a7e"), (0.7, "#8a5a9e"), (0.88, "#e08a7b"), (1, "#f2b85e")])
    stars(cv, 240, 560, seed=12)
    # the comet: a bright head and a long, widening tail of soft light
    lay = cv.layer()
    hx, hy = 780, 120
    for i in range(59, -1, -1):  # tail first: a later, fainter puff would overwrite a brighter one
        t = i / 60
        x = hx - 620 * t
        y = hy + 150 * t + 60 * t * t
        cv.ellipse(x, y, 10 + 40 * t, 5 + 26 * t, rgb("#dfe6ff", int(235 * (1 - t) ** 1.1)), layer=lay)
    cv.add_light(lay, blur=8)
    cv.line([(hx, hy), (hx - 300, hy + 88), (hx - 600, hy + 200)], rgb("#ffffff", 90), 2)
    cv.glow(hx, hy, 140, "#eaf0ff", 1.0)
    cv.ellipse(hx, hy, 10, 10, "#ffffff")
    range_band(cv, 600, 26, "#4a4080", 3, shade="#3a3066")
    # Silverglade: little roofs with lit windows under silver birches
    rnd = random.Random(5)
    for i, x in enumerate(range(-30, 1030, 110)):
        base = 650 + rnd.uniform(-8, 8)
        w = rnd.uniform(70, 95)
        cv.poly([(x, base), (x, base - 60), (x + w / 2, base - 100), (x + w, base - 60), (x + w, base)],
                "#2a2046", INK, 1.5)
        cv.poly([(x - 8, base - 58), (x + w / 2, base - 106), (x + w + 8, base - 58)], "#4a2a4e", INK, 1.5)
        if i % 2 == 0:
            cv.glow(x + w / 2, base - 30, 40, "#ffb050", 0.5)
            cv.rect(x + w / 2 - 9, base - 42, x + w / 2 + 9, base - 22, "#ffce6a", INK, 1)
    cv.vgradient([(0, "#2a2046"), (1, "#120e26")], (0, 650, 1000, 800))
    cv.poly([(-10, 810), (-10, 700), (300, 690), (500, 680), (720, 690), (1010, 705), (1010, 810)],
            "#1a1436", INK, 2)
    # musical notes drifting up from the harp, lit by the comet
    for k, (x, y) in enumerate(((640, 360), (700, 300), (610, 250), (740, 220))):
        cv.glow(x, y, 30, "#ffe6a0", 0.6)
        cv.ellipse(x, y, 9, 7, "#ffe6a0", INK, 1)
        cv.line([(x + 8, y), (x + 8, y - 34)], "#ffe6a0", 2.5)
        if k % 2:
            cv.line([(x + 8, y - 34), (x + 22, y - 26)], "#ffe6a0", 2.5)
    figure(cv, "rose", 480, 740, 480, pose="harp")
    cv.paper(0.06)
    cv.vignette(0.5)
    return cv


def adventurer2():
    """Lily flees Ironreach, the Astral Blade raised against a blood-red dusk."""
    cv = Canvas(1000, 800, seed=71)
    cv.vgradient([(0, "#1a0e1e"), (0.35, "#4a1a2a"), (0.68, "#a33a2e"), (0.85, "#e07a3a"), (1, "#f2b85e")])
    clouds(cv, 200, "#4a1a26", 220, seed=7, count=6, scale=1.3, blur=3, light="#c4503a", shadow="#1e0c14")
    # Ironreach: a wall of dark towers and banners on the horizon
    base = 600
    rnd = random.Random(9)
    x = -20
    while x < 1020:
        w = rnd.uniform(50, 90)
        h = rnd.uniform(120, 300)
        cv.rect(x, base - h, x + w, base, "#1e1216", INK, 1.5)
        for bx in range(int(x), int(x + w) - 8, 16):
            cv.rect(bx, base - h - 12, bx + 9, base - h, "#1e1216")
        if rnd.random() < 0.6:
            cv.poly([(x + w / 2 - 16, base - h), (x + w / 2, base - h - 50), (x + w / 2 + 16, base - h)],
                    "#2a141c", INK, 1.5)
        for _ in range(2):
            wy = rnd.uniform(base - h + 20, base - 30)
            cv.rect(x + w / 2 - 4, wy, x + w / 2 + 4, wy + 12, "#ff7a3a")
        if rnd.random() < 0.4:
            fx, fy = x + w / 2, base - h - 50
            cv.line([(fx, fy), (fx, fy - 40)], INK, 2)
            cv.poly([(fx, fy - 40), (fx + 34, fy - 32), (fx, fy - 24)], "#a31a2e", INK, 1)
        x += w + rnd.uniform(0, 20)
    cv.glow(500, 560, 400, "#ff6a2a", 0.35)
    cv.vgradient([(0, "#2a1418"), (1, "#0e080a")], (0, 600, 1000, 800))
    cv.poly([(-10, 810), (-10, 690), (260, 660), (520, 650), (760, 668), (1010, 700), (1010, 810)],
            "#120a0e", INK, 2)
    # the road she fled by, a thin red line back to the gate
    cv.poly([(470, 600), (530, 600), (700, 810), (300, 810)], "#3a2024")
    cv.glow(520, 250, 180, "#9fd8ff", 0.5)
    figure(cv, "lily", 480, 745, 500, pose="raise")
    cv.paper(0.06)
    cv.vignette(0.5)
    return cv


def adventurer3():
    """Lilac among the spirits of Everbloom Thicket."""
    cv = Canvas(1000, 800, seed=81)
    cv.vgradient([(0, "#0f1e1a"), (0.5, "#1e3a2c"), (0.8, "#3e5e3a"), (1, "#5f7a3a")])
    cv.glow(500, 380, 460, "#9fe08a", 0.35)
    # three depths of giant trunks, fading into green haze
    for depth, (col, n, wmin) in enumerate((("#2a4a36", 9, 30), ("#1e3428", 7, 50), ("#10201a", 5, 80))):
        rnd = random.Random(20 + depth)
        for i in range(n):
            x = (i + rnd.uniform(0.1, 0.9)) * 1000 / n
            w = rnd.uniform(wmin, wmin * 1.6)
            cv.poly([(x - w / 2, 820), (x - w * 0.35, 300), (x - w * 0.6, -10), (x + w * 0.6, -10),
                     (x + w * 0.35, 300), (x + w / 2, 820)], col, INK if depth else None, 1.5)
            if depth == 2:  # roots
                for s in (-1, 1):
                    cv.poly([(x + s * w * 0.3, 700), (x + s * w * 1.2, 800), (x + s * w * 0.4, 800)], col, INK, 1.5)
        mist(cv, 600 - depth * 60, 80, "#c8f0c0", 50, seed=depth + 3, count=10)
    # a canopy of leaves and flowers overhead
    rnd = random.Random(3)
    lay = cv.layer()
    for _ in range(90):
        x, y = rnd.uniform(-20, 1020), rnd.uniform(-30, 140)
        r = rnd.uniform(30, 70)
        cv.ellipse(x, y, r, r * 0.7, rgb(rnd.choice(["#2f4a2c", "#3b5a2c", "#4a6a34"])), layer=lay)
    cv.paste(lay)
    for _ in range(40):
        x, y = rnd.uniform(0, 1000), rnd.uniform(0, 160)
        cv.ellipse(x, y, 5, 5, rnd.choice(["#c8b0ec", "#f0c8e8", "#fff0a0"]), INK, 0.8)
    cv.vgradient([(0, "#2a4020"), (1, "#14200e")], (0, 700, 1000, 800))
    # forest spirits: glowing wisps with little faces of light
    for x, y, r in ((220, 380, 22), (780, 330, 26), (660, 520, 16), (330, 230, 14), (850, 560, 18),
                    (140, 560, 15)):
        cv.glow(x, y, r * 4, "#c8ffb0", 0.8)
        cv.ellipse(x, y, r, r * 1.1, "#eaffd8")
        cv.ellipse(x - r * 0.3, y - r * 0.1, r * 0.12, r * 0.16, "#3b5222")
        cv.ellipse(x + r * 0.3, y - r * 0.1, r * 0.12, r * 0.16, "#3b5222")
    for _ in range(30):  # falling leaves
        _leaf(Placed(cv, rnd.uniform(0, 1000), rnd.uniform(150, 700), 400, 1, None), 0, 0, 0.03)
    figure(cv, "lilac", 470, 760, 500, pose="cast")
    cv.paper(0.06)
    cv.vignette(0.5)
    return cv


def adventurer4():
    """Viera calls down the divine light over the shore of Solrise."""
    cv = Canvas(1000, 800, seed=91)
    cv.vgradient([(0, "#141c46"), (0.45, "#3a4a8e"), (0.75, "#c48a9a"), (0.9, "#f2c0a0"), (1, "#ffe6b0")],
                 (0, 0, 1000, 520))
    stars(cv, 90, 260, seed=14)
    clouds(cv, 170, "#4a4a86", 200, seed=4, count=5, scale=1.1, blur=3, light="#f2c0a0", shadow="#2a2a5e")
    water(cv, 520, 660, [(0, "#f2d0a0"), (0.25, "#7fb8e6"), (1, "#2f5f86")], glints=90, glint_x=500)
    # Solrise: white houses on a headland to the left, raiders' sails fleeing right
    cv.poly([(-10, 540), (80, 470), (230, 455), (330, 520), (360, 560), (-10, 560)], "#7a6a58", INK, 1.5)
    for x, y in ((40, 470), (110, 455), (180, 450), (250, 470)):
        cv.rect(x, y - 36, x + 50, y + 10, "#f4f1ea", INK, 1.5)
        cv.poly([(x - 6, y - 34), (x + 25, y - 60), (x + 56, y - 34)], "#2f7f86", INK, 1.5)
        cv.rect(x + 18, y - 20, x + 30, y - 4, "#ffce6a")
    for x, s in ((820, 1.0), (920, 0.7)):
        cv.poly([(x - 40 * s, 560), (x + 40 * s, 560), (x + 30 * s, 578), (x - 30 * s, 578)], "#2a1c14", INK, 1.2)
        cv.poly([(x, 560), (x, 480 * s + 560 * (1 - s) - 10), (x + 36 * s, 548)], "#4a3a3a", INK, 1.2)
    # the beach
    cv.poly([(-10, 810), (-10, 650), (300, 640), (640, 650), (1010, 670), (1010, 810)], "#e8cf9a", INK, 1.5)
    cv.vgradient([(0, "#d9b87a"), (1, "#8a6a44")], (0, 700, 1000, 800))
    # the burst of divine light between her raised hands
    light_rays(cv, 480, 220, "#fff3c0", count=20, spread=(0, 360), length=900, alpha=120, width=0.06, blur=8)
    cv.glow(480, 220, 360, "#fff0c0", 1.0)
    cv.glow(480, 220, 120, "#ffffff", 1.0)
    for r in (70, 110):
        cv.ellipse(480, 220, r, r, None, rgb("#fff6d0", 200), 3)
    figure(cv, "viera", 480, 770, 520, pose="both_up", glow=True)
    cv.paper(0.05)
    cv.vignette(0.45)
    return cv
