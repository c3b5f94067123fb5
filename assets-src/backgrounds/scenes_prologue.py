"""The prologue in Mistral's End: the tavern, the heroine, the stranger, the table."""
import math
import random

from canvas import Canvas, rgb
from creatures import lantern
from figures import Placed, _harp, figure, silhouette
from interiors import barrels, candle, hearth, mug, timber_room, window
from palette import INK, WOOD, WOOD_DARK, WOOD_LIGHT
from scenery import light_rays, moon, range_band, stars, water


def tavern_of_a_thousand_tales():
    """Evening street of Mistral's End, the sea behind, the tavern glowing."""
    cv = Canvas(1400, 800, seed=21)
    cv.vgradient([(0, "#1b1d3d"), (0.35, "#4a3a6e"), (0.62, "#c4607a"), (0.78, "#f2b85e"), (1, "#f2b85e")],
                 (0, 0, 1400, 470))
    stars(cv, 160, 260, seed=4)
    moon(cv, 1180, 120, 34, halo="#c9b0e8")
    moon(cv, 1255, 150, 20, halo="#c9b0e8")
    water(cv, 470, 560, [(0, "#e8a060"), (0.3, "#8a5a7a"), (1, "#2f3f66")], glints=90, glint_x=1000)
    # the harbour: ships at anchor, then low rooftops along the quay with gaps of sea
    for x, h in ((150, 120), (330, 90), (1040, 110), (1290, 130)):
        cv.poly([(x - 50, 540), (x + 50, 540), (x + 36, 556), (x - 36, 556)], "#2a1e34", INK, 1.2)
        cv.line([(x, 540), (x, 540 - h)], "#2a1e34", 3)
        cv.poly([(x + 3, 540 - h + 8), (x + 3, 532), (x + h * 0.45, 532)], "#e8d8c0", INK, 1)
        cv.line([(x, 540 - h), (x - 20, 540 - h + 12)], "#2a1e34", 1.5)
    rnd = random.Random(2)
    x = -20
    while x < 1420:
        w = rnd.uniform(50, 80)
        if rnd.random() < 0.7:
            h = rnd.uniform(10, 40)
            cv.poly([(x, 562), (x, 540 - h), (x + w / 2, 515 - h), (x + w, 540 - h), (x + w, 562)], "#3a2a4a",
                    INK, 1)
            if rnd.random() < 0.4:
                cv.rect(x + w / 2 - 6, 548 - h, x + w / 2 + 6, 558 - h, "#ffce6a")
        x += w + rnd.uniform(10, 60)
    cv.vgradient([(0, "#4a3040"), (1, "#1e141c")], (0, 560, 1400, 800))
    # cobbles
    for row in range(10):
        y = 575 + row * (10 + row * 2.5)
        for col in range(0, 1400, 38 + row * 4):
            j = rnd.uniform(-6, 6)
            cv.ellipse(col + (row % 2) * 18 + j, y + j * 0.3, (16 + row * 1.5) * rnd.uniform(0.8, 1.1),
                       4 + row * 0.8, rgb("#6a4a58", rnd.randint(60, 120)))
    _tavern_house(cv, 700)
    # a lamp post on each side and a few patrons arriving
    for x in (260, 1140):
        cv.rect(x - 5, 420, x + 5, 700, "#1a1420", INK, 1.5)
        lantern(cv, x, 400, 30)
    # festive bunting strung from the lamp posts to the gable
    for (xa, ya), (xb, yb) in (((262, 392), (420, 340)), ((980, 340), (1138, 392))):
        pts = [(xa + (xb - xa) * t / 12, ya + (yb - ya) * t / 12 + 26 * math.sin(math.pi * t / 12)) for t in range(13)]
        cv.line(pts, INK, 1.5)
        for k, (px, py) in enumerate(pts[:-1]):
            cv.poly([(px + 2, py), (pts[k + 1][0] - 2, pts[k + 1][1]), ((px + pts[k + 1][0]) / 2, py + 22)],
                    ("#c0303a", "#e8b84a", "#2f7f86", "#c4507a")[k % 4], INK, 1)
    for x, who, f in ((390, "rose", 1), (450, "lilac", 1), (1000, "lily", -1)):
        silhouette(cv, who, x, 690, 160, "#1e1420", f, **({"harp": False} if who == "rose" else {}))
    # Iris herself, lit by the open door, about to step in
    figure(cv, "iris", 560, 705, 200, 1, pose="rest")
    cv.paper(0.08)
    cv.vignette(0.55)
    return cv


def _tavern_house(cv, cx):
    """Three-storey timber-framed tavern with the quill-and-book sign."""
    w = 560
    x0, x1 = cx - w / 2, cx + w / 2
    cv.poly([(x0, 690), (x0, 330), (x1, 330), (x1, 690)], "#e6cfa0", INK, 2.5)
    cv.poly([(x0 - 40, 340), (cx, 130), (x1 + 40, 340)], "#5a2a2e", INK, 2.5)
    for k in range(1, 8):
        y = 130 + k * 28
        half = (y - 130) / 210 * (w / 2 + 40)
        cv.line([(cx - half, y), (cx + half, y)], rgb("#2a1416", 160), 1.5)
    # timber frame
    for x in (x0, x0 + 140, cx, x1 - 140, x1):
        cv.line([(x, 330), (x, 690)], WOOD_DARK, 10)
    for y in (330, 470, 690):
        cv.line([(x0, y), (x1, y)], WOOD_DARK, 10)
    for xa, xb in ((x0, x0 + 140), (x1 - 140, x1)):
        cv.line([(xa, 470), (xb, 330)], WOOD_DARK, 7)
    # glowing windows
    for wx, wy in ((x0 + 40, 370), (x1 - 100, 370), (x0 + 40, 520), (x1 - 100, 520), (cx - 110, 370),
                   (cx + 50, 370)):
        cv.glow(wx + 30, wy + 35, 90, "#ffb050", 0.6)
        cv.rect(wx, wy, wx + 60, wy + 70, "#ffce6a", INK, 2)
        cv.line([(wx + 30, wy), (wx + 30, wy + 70)], WOOD_DARK, 4)
        cv.line([(wx, wy + 35), (wx + 60, wy + 35)], WOOD_DARK, 4)
        silhouette_y = wy + 70
        cv.ellipse(wx + 20, silhouette_y - 18, 9, 11, rgb("#5a3020", 200))
    # round gable window and the door
    cv.ellipse(cx, 260, 36, 36, "#ffce6a", INK, 2.5)
    cv.line([(cx - 36, 260), (cx + 36, 260)], WOOD_DARK, 4)
    cv.line([(cx, 224), (cx, 296)], WOOD_DARK, 4)
    cv.glow(cx, 600, 180, "#ffa040", 0.8)
    cv.poly([(cx - 60, 690), (cx - 60, 560), (cx, 520), (cx + 60, 560), (cx + 60, 690)], "#ffc060", INK, 3)
    cv.poly([(cx - 60, 690), (cx - 60, 560), (cx - 20, 533), (cx - 20, 690)], WOOD, INK, 2)
    # hanging sign
    cv.line([(x1, 430), (x1 + 110, 430)], INK, 6)
    cv.line([(x1 + 30, 430), (x1 + 30, 452)], INK, 2)
    cv.line([(x1 + 100, 430), (x1 + 100, 452)], INK, 2)
    cv.rect(x1 + 15, 452, x1 + 115, 520, WOOD_LIGHT, INK, 2.5)
    cv.poly([(x1 + 35, 505), (x1 + 65, 495), (x1 + 95, 505), (x1 + 95, 470), (x1 + 65, 462), (x1 + 35, 470)],
            "#f1e3c2", INK, 1.5)
    cv.line([(x1 + 65, 462), (x1 + 65, 495)], INK, 1.5)
    cv.line([(x1 + 80, 500), (x1 + 104, 458)], "#b3262e", 3)


def you():
    """Iris on a hilltop under the twin moons' silver convergence."""
    cv = Canvas(1000, 800, seed=31)
    cv.vgradient([(0, "#1e2452"), (0.4, "#3a4a8e"), (0.75, "#8a8ad0"), (1, "#c9c6e8")])
    stars(cv, 260, 600, seed=8, size=(0.6, 2.0))
    cv.glow(500, 230, 560, "#c8d0ff", 0.9)
    moon(cv, 410, 210, 80, halo="#c0ccff", halo_r=2.2)
    moon(cv, 600, 250, 60, halo="#d8c8ff", halo_r=2.2)
    light_rays(cv, 505, 230, "#dfe6ff", count=12, spread=(40, 140), length=900, alpha=45, width=0.06)
    range_band(cv, 560, 40, "#5a5fa8", 12, shade="#3a3f80")
    range_band(cv, 620, 30, "#3a3f80", 13, shade="#262a58")
    # the hill she stands on
    cv.poly([(-10, 810), (-10, 700), (200, 660), (500, 640), (800, 662), (1010, 700), (1010, 810)], "#1e2250",
            INK, 2)
    cv.line([(200, 660), (500, 640), (800, 662)], rgb("#c9d1ff", 160), 2)
    figure(cv, "iris", 500, 700, 470, pose="raise")
    cv.glow(500 + 0.17 * 470, 700 - 470 * 1.02, 60, "#eef0ff", 0.9)
    cv.paper(0.06)
    cv.vignette(0.5)
    return cv


def tavern_hall(cv, floor_y=520, wins=True):
    timber_room(cv, floor_y)
    if wins:
        window(cv, 90, 150, 130, 210, moon=True)
        window(cv, cv.w - 220, 150, 130, 210)
    hearth(cv, cv.w / 2, floor_y, 300, 300)
    barrels(cv, 60, floor_y + 60, 2)
    barrels(cv, cv.w - 120, floor_y + 60, 2)


def nightshade():
    """In a candle-lit corner the hooded stranger offers Iris the map."""
    cv = Canvas(1000, 800, seed=41)
    tavern_hall(cv, 500)
    # background patrons in shadow
    silhouette(cv, "rose", 250, 560, 200, "#2a1810", 1, harp=False)
    silhouette(cv, "lily", 760, 560, 200, "#2a1810", -1, blade=False, pose="mug")
    cv.rect(0, 0, 1000, 800, rgb("#0e0612", 120))
    cv.glow(700, 330, 320, "#7a3ab8", 0.45)
    figure(cv, "stranger", 700, 780, 500, facing=-1, pose="offer")
    figure(cv, "iris", 300, 790, 470, facing=1, pose="hold")
    # her mother's relic, a silver locket, held out in payment
    lx, ly = 300 + 0.01 * 470, 790 - 0.56 * 470
    cv.glow(lx, ly, 60, "#dfe6ff", 0.9)
    cv.ellipse(lx, ly + 6, 11, 13, "#eef0f8", INK, 1.5)
    cv.line([(lx - 8, ly - 30), (lx, ly - 6), (lx + 8, ly - 30)], "#c9d1e2", 1.5)
    # a plank table between them: top in perspective, then its front edge
    cv.poly([(300, 612), (700, 612), (760, 660), (240, 660)], WOOD_LIGHT, INK, 2)
    for x in (380, 460, 540, 620):
        cv.line([(x, 614), (x + (x - 500) * 0.3, 658)], rgb("#5a3a20", 150), 1.2)
    cv.rect(240, 660, 760, 690, WOOD_DARK, INK, 2)
    for x in (262, 720):
        cv.rect(x, 690, x + 18, 800, WOOD_DARK, INK, 2)
    candle(cv, 470, 640, 1.3)
    mug(cv, 600, 646)
    for k in range(3):  # a few coins he did not ask for
        cv.ellipse(380 + k * 14, 648 - k * 2, 8, 4, "#e8b84a", INK, 1)
    cv.paper(0.06)
    cv.vignette(0.65)
    return cv


def _table_front(cv, cx, y, w):
    """The near edge of a table hiding the seated figures' laps."""
    cv.poly([(cx - w / 2 - 30, y), (cx + w / 2 + 30, y), (cx + w / 2 + 20, y + 40), (cx - w / 2 - 20, y + 40)],
            WOOD, INK, 2)
    cv.poly([(cx - w / 2 - 20, y + 40), (cx + w / 2 + 20, y + 40), (cx + w / 2 + 20, y + 60),
             (cx - w / 2 - 20, y + 60)], WOOD_DARK, INK, 2)
    cv.line([(cx - w / 2 - 20, y + 8), (cx + w / 2 + 20, y + 8)], WOOD_LIGHT, 3)
    return y


def five_heroines_at_table():
    """The five around one table in the tavern, the hearth behind them."""
    cv = Canvas(1000, 800, seed=51)
    tavern_hall(cv, 480)
    cv.rect(0, 0, 1000, 800, rgb("#0e0612", 40))
    # three seated behind the table (their laps hidden by its cloth), two at the ends
    figure(cv, "lily", 345, 815, 400, facing=1, pose="mug", blade=False)
    figure(cv, "viera", 500, 805, 390, facing=1, pose="hold")
    figure(cv, "rose", 655, 815, 400, facing=-1, pose="mug", harp=False)
    _tablecloth(cv, 500, 600, 520)
    figure(cv, "iris", 165, 840, 470, facing=1, pose="offer")
    figure(cv, "lilac", 840, 840, 470, facing=-1, pose="cast")
    for x in (390, 545):
        mug(cv, x, 618)
    _harp(Placed(cv, 690, 622, 400, -1, None), 0.0, 0.0, 0.22)  # her harp, set down on the table
    candle(cv, 505, 622, 1.4)
    # the stranger's map, unrolled in the middle of the table
    cv.poly([(430, 628), (540, 622), (548, 648), (436, 654)], "#f1e3c2", INK, 1.5)
    cv.line([(445, 640), (480, 632), (530, 640)], "#b3262e", 2)
    cv.paper(0.06)
    cv.vignette(0.5)
    return cv


def _tablecloth(cv, cx, y, w):
    """A long table whose cloth hangs to the floor in front of the seated."""
    cv.poly([(cx - w / 2 - 30, y), (cx + w / 2 + 30, y), (cx + w / 2 + 20, y + 40), (cx - w / 2 - 20, y + 40)],
            "#a87446", INK, 2)
    cv.poly([(cx - w / 2 - 20, y + 40), (cx + w / 2 + 20, y + 40), (cx + w / 2 + 26, 810),
             (cx - w / 2 - 26, 810)], "#8a2f3a", INK, 2)
    cv.line([(cx - w / 2 - 21, y + 60), (cx + w / 2 + 21, y + 60)], "#e8b84a", 4)
    for k in range(1, 8):
        x = cx - w / 2 + w * k / 8
        cv.line([(x, y + 64), (x + (x - cx) * 0.05, 805)], rgb("#4a1018", 150), 2)
