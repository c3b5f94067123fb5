"""Goblin ambushes on the road, and the two endings of the journey."""
import math
import random

from canvas import Canvas, mix, rgb
from creatures import campfire, caravan, crown, goblin, unicorn
from figures import figure
from palette import INK
from scenery import (clouds, ground, light_rays, moon, peak, pine, range_band, road, round_tree, stars,
                     water)


def angry_goblin1():
    """Forest road at dusk: the goblin bars the way, the knight steps up."""
    cv = Canvas(1000, 800, seed=141)
    cv.vgradient([(0, "#2a1e3e"), (0.5, "#8a4a5e"), (0.8, "#e08a5a"), (1, "#f2b85e")])
    cv.glow(560, 440, 260, "#ffd080", 0.8)
    clouds(cv, 170, "#a85a6a", 200, seed=5, count=4, scale=0.9, blur=2, light="#f2a07a", shadow="#5a2a4a")
    range_band(cv, 430, 40, "#4a3050", 2, shade="#3a2440")
    for i in range(22):
        pine(cv, i * 48 + (i % 3) * 9, 520 + (i % 2) * 14, 180 + (i * 37 % 70), "#20182a")
    ground(cv, 520, [(0, "#3a2a2a"), (1, "#1a1214")])
    road(cv, [(430, 520), (300, 650), (120, 810)], [(570, 520), (720, 650), (900, 810)], "#7a5a46")
    for i in range(10):
        pine(cv, -30 + i * 30 if i < 5 else 860 + (i - 5) * 40, 640 + (i % 3) * 50, 260, "#120c16")
    caravan(cv, 500, 590, 70, -1)  # the party's wagon, halted behind the goblin
    unicorn(cv, 410, 590, 66, -1)
    goblin(cv, 650, 700, 330, -1, pose="club")
    figure(cv, "lily", 400, 760, 380, facing=1, pose="raise")
    figure(cv, "lilac", 230, 780, 330, facing=1, pose="cast")
    cv.paper(0.05)
    cv.vignette(0.5)
    return cv


def angry_goblin2():
    """A mountain pass under a red sky; the goblin screams from a boulder."""
    cv = Canvas(1000, 800, seed=151)
    cv.vgradient([(0, "#3a0e1a"), (0.4, "#8a1e2a"), (0.75, "#e0603a"), (1, "#f2a040")])
    peak(cv, 150, 250, 260, 620, "#4a1e28", "#6a2e36", seed=7)
    peak(cv, 820, 180, 320, 620, "#3a1620", "#5a2630", seed=8)
    # the sun going down in the notch of the pass
    cv.glow(470, 600, 220, "#ffd080", 0.9)
    cv.ellipse(470, 600, 70, 70, "#ffd890")
    ground(cv, 600, [(0, "#4a2426"), (1, "#1e0e10")])
    # the boulder the goblin stands on
    cv.poly([(520, 810), (560, 620), (640, 560), (800, 570), (880, 640), (930, 810)], "#4a3438", INK, 2.5)
    cv.poly([(640, 560), (800, 570), (880, 640), (760, 620), (650, 610)], "#6a4a4e", None)
    road(cv, [(330, 600), (240, 700), (100, 810)], [(420, 600), (430, 700), (470, 810)], "#6a4436")
    goblin(cv, 730, 580, 320, -1, pose="club")
    figure(cv, "viera", 300, 770, 360, facing=1, pose="both_up", glow=True)
    figure(cv, "lily", 140, 800, 380, facing=1, pose="raise")
    cv.paper(0.05)
    cv.vignette(0.5)
    return cv


def angry_goblin3():
    """Night ambush at the camp: red eyes and a torch out of the bushes."""
    cv = Canvas(1000, 800, seed=161)
    cv.vgradient([(0, "#0e0f24"), (0.6, "#1e2448"), (1, "#2a2a4e")])
    stars(cv, 200, 420, seed=9)
    moon(cv, 160, 110, 36, halo="#9fb0e8")
    range_band(cv, 420, 30, "#161a36", 5)
    ground(cv, 500, [(0, "#1e1a2a"), (1, "#0e0c16")])
    for i in range(12):
        round_tree(cv, i * 90 + 20, 520, 170 + (i % 3) * 30, "#141428", "#1e2040", seed=i)
    caravan(cv, 230, 600, 140, 1, lit=False)
    campfire(cv, 500, 745, 90)
    # the goblin bursts from the bushes on the right with a torch
    for x, y in ((760, 640), (860, 660), (960, 630)):
        cv.ellipse(x, y, 90, 55, "#141a20", INK, 1.5)
    goblin(cv, 760, 730, 320, -1, pose="torch")
    for x, y in ((650, 745), (770, 765), (890, 750), (1000, 735)):
        cv.ellipse(x, y, 80, 48, "#18202a", INK, 1.5)
        cv.ellipse(x - 20, y - 20, 40, 20, "#222c38")
    figure(cv, "rose", 370, 770, 300, 1, pose="harp")
    figure(cv, "iris", 560, 780, 330, facing=1, pose="cast")
    cv.paper(0.05)
    cv.vignette(0.45)
    return cv


def crown_of_eternity():
    """Dawn beyond the tundra: the Crown on its altar, all five together."""
    cv = Canvas(1000, 800, seed=171)
    cv.vgradient([(0, "#26336a"), (0.4, "#9a7aa8"), (0.7, "#f2c0a0"), (1, "#fff0d0")])
    light_rays(cv, 500, 300, "#fff3c0", count=16, spread=(180, 360), length=800, alpha=60, width=0.06)
    range_band(cv, 470, 40, "#b8c8e0", 3, shade="#dfe9f2", outline=INK)
    ground(cv, 560, [(0, "#eef4fa"), (1, "#b8c8dc")])
    # stone altar on stairs
    for k, w in enumerate((320, 260, 200)):
        y = 600 - k * 34
        cv.rect(500 - w / 2, y - 34, 500 + w / 2, y, mix("#c8c0d8", "#8a8494", k * 0.2), INK, 2)
    cv.rect(450, 420, 550, 498, "#d8d0e4", INK, 2)
    cv.rect(430, 408, 570, 422, "#e8e0f0", INK, 2)
    crown(cv, 500, 400, 130)
    # motes of light drifting down over the party, brought back to life
    rnd = random.Random(17)
    for _ in range(45):
        x, y = rnd.uniform(60, 940), rnd.uniform(120, 620)
        cv.glow(x, y, rnd.uniform(8, 16), "#fff3c0", 0.9)
    for who, x, f, pose in (("rose", 140, 1, "harp"), ("lily", 270, 1, "raise"), ("iris", 500, 1, "both_up"),
                            ("lilac", 730, -1, "cast"), ("viera", 860, -1, "both_up")):
        kw = {"glow": False} if who == "viera" else {}
        y = 780 if who != "iris" else 800
        figure(cv, who, x, y, 300 if who != "iris" else 320, facing=f, pose=pose, **kw)
    cv.paper(0.05)
    cv.vignette(0.4)
    return cv


def alt_ending():
    """A slow life on the beach of the south-eastern peninsula at sunset."""
    cv = Canvas(1000, 800, seed=181)
    cv.vgradient([(0, "#3a3a7e"), (0.45, "#d9776b"), (0.7, "#f2b85e"), (1, "#ffe0a0")], (0, 0, 1000, 470))
    cv.glow(620, 450, 260, "#ffd080", 0.9)
    cv.ellipse(620, 450, 70, 70, "#ffe6a0")
    clouds(cv, 150, "#e89aa0", 200, seed=3, count=4, scale=1.0, blur=1.5, light="#ffd8b0", shadow="#9a5a78")
    water(cv, 470, 670, [(0, "#f2b85e"), (0.3, "#d9776b"), (1, "#2f7f86")], glints=110, glint_x=620)
    cv.poly([(-10, 810), (-10, 600), (300, 615), (700, 630), (1010, 650), (1010, 810)], "#f0d8a0", INK, 1.5)
    cv.vgradient([(0, "#e8c88a"), (1, "#b08a58")], (0, 690, 1000, 800))
    for x, h, lean in ((120, 430, 0.25), (210, 360, 0.1), (900, 400, -0.2)):
        _palm(cv, x, 680, h, lean)
    # a striped parasol, and Iris at ease in a deck chair with a cool drink
    cv.ellipse(600, 770, 190, 24, rgb("#6a4a2a", 90))
    cv.line([(700, 770), (700, 470)], INK, 5)
    cv.line([(700, 770), (700, 470)], "#d8d0c0", 3)
    rim = [(700 + math.cos(math.radians(a)) * 180, 520 + math.sin(math.radians(a)) * 34) for a in range(0, 181, 20)]
    for k, (p0, p1) in enumerate(zip(rim, rim[1:])):
        cv.poly([(700, 455), p0, p1], "#c4507a" if k % 2 else "#f4f1ea", INK, 1.5)
    for p0, p1 in zip(rim, rim[1:]):  # scalloped hem
        cv.ellipse((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 3, abs(p1[0] - p0[0]) / 2, 6, "#e8b84a", INK, 1)
    cv.poly([(478, 560), (598, 560), (612, 700), (470, 700)], "#2f7f86", INK, 2)  # chair back
    for k in range(1, 4):
        cv.line([(478 + 30 * k, 562), (474 + 35 * k, 698)], "#f4f1ea", 6)
    figure(cv, "iris", 540, 870, 330, facing=1, pose="relax")
    cv.poly([(452, 690), (630, 690), (660, 742), (440, 742)], "#2f7f86", INK, 2)  # the seat over her lap
    for k in range(1, 5):
        cv.line([(452 + 36 * k, 692), (446 + 42 * k, 740)], "#f4f1ea", 6)
    cv.poly([(444, 742), (656, 742), (650, 810), (450, 810)], "#1f5a60", INK, 2)  # its drape to the sand
    for x0, x1 in ((450, 470), (650, 630)):
        cv.line([(x0, 742), (x1, 785)], INK, 9)
        cv.line([(x0, 742), (x1, 785)], "#a87446", 6)
    for dx, dy in ((0, 0), (10, -12)):  # bare feet stretched out in front
        cv.ellipse(684 + dx, 742 + dy, 16, 8, "#f3d6c2", INK, 1.2)
    cv.rect(760, 700, 800, 760, "#a87446", INK, 1.5)
    cv.poly([(768, 700), (776, 670), (788, 670), (792, 700)], "#ffb0c0", INK, 1)
    cv.line([(784, 670), (794, 650)], INK, 1.5)
    cv.paper(0.05)
    cv.vignette(0.4)
    return cv


def _palm(cv, x, base, h, lean):
    top = (x + lean * h, base - h)
    pts = [(x + lean * h * (t ** 1.5), base - h * t) for t in [i / 10 for i in range(11)]]
    cv.line(pts, INK, h * 0.06 + 3)
    cv.line(pts, "#6a4428", h * 0.06)
    for k in range(7):
        a = math.radians(-170 + k * 28)
        ex, ey = top[0] + math.cos(a) * h * 0.4, top[1] + math.sin(a) * h * 0.2 + h * 0.12
        mx, my = (top[0] + ex) / 2, min(top[1], ey) - h * 0.06
        cv.poly([top, (mx, my - 10), (ex, ey), (mx, my + 12)], "#2f4a2c", INK, 1.5)
