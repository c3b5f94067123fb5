"""The town's general shop and its unicorn stable."""
import random

from canvas import Canvas, mix, rgb
from creatures import lantern, unicorn
from figures import figure
from interiors import barrels, flask, sack, shelf, timber_room, window
from palette import INK, WOOD, WOOD_DARK, WOOD_LIGHT


def human_shop():
    """Shelves of red and blue flasks, sacks of food, a lamp-lit counter.

    Drawn at 1400 x 800 for the shop menu; the purchase screen squeezes it to
    1000 x 800, so nothing here is round enough for the squeeze to show."""
    cv = Canvas(1400, 800, seed=191)
    timber_room(cv, 560, wall=("#6a4630", "#342014"))
    window(cv, 1180, 130, 130, 220, moon=True)
    rnd = random.Random(7)
    colours = ["#c0303a", "#2f5fc0", "#c0303a", "#2f5fc0", "#5fbf6a", "#d9a840"]
    for row, y in enumerate((170, 290, 410)):
        shelf(cv, 110, 1090, y)
        x = 130
        while x < 1070:
            if row == 2 and rnd.random() < 0.25:
                sack(cv, x + 24, y, 50)
                x += 60
                continue
            s = rnd.uniform(40, 64)
            flask(cv, x + s * 0.4, y, s, colours[(int(x) // 53 + row) % len(colours)])
            x += s * 0.9
    # counter with scales, a ledger and the shopkeeper behind it
    figure(cv, "shopkeeper", 700, 790, 400, 1, pose="hold")
    cv.poly([(260, 560), (1140, 560), (1160, 600), (240, 600)], WOOD_LIGHT, INK, 2)
    cv.rect(250, 600, 1150, 800, WOOD, INK, 2)
    for x in range(250, 1150, 150):
        cv.rect(x + 14, 620, x + 136, 780, WOOD_DARK, INK, 1.5)
    cv.poly([(820, 560), (900, 552), (910, 572), (830, 580)], "#f1e3c2", INK, 1.5)
    for x in (460, 520):
        cv.line([(490, 480), (x, 540)], INK, 1.5)
    cv.line([(490, 470), (490, 560)], INK, 3)
    cv.line([(440, 500), (540, 500)], INK, 3)
    for x in (440, 540):
        cv.poly([(x - 26, 536), (x + 26, 536), (x + 14, 548), (x - 14, 548)], "#d9a840", INK, 1.5)
        cv.line([(x, 500), (x - 24, 536)], INK, 1)
        cv.line([(x, 500), (x + 24, 536)], INK, 1)
    sack(cv, 160, 700, 120, "#c9a46a")
    sack(cv, 1260, 720, 140, "#b8945a")
    barrels(cv, 1230, 610, 1, 80)
    for x in (300, 700, 1100):
        cv.line([(x, 46), (x, 96)], INK, 2)
        lantern(cv, x, 96, 28)
    cv.paper(0.06)
    cv.vignette(0.45)
    return cv


def unicorn_stable():
    """Lantern-lit stalls, hay, and unicorns looking out over the doors."""
    cv = Canvas(1000, 800, seed=201)
    timber_room(cv, 520, wall=("#5a3a26", "#2a1a10"))
    # stall partitions with three unicorns, the middle one out in the aisle
    for i, x in enumerate((60, 380, 700)):
        cv.rect(x, 300, x + 260, 540, mix(WOOD_DARK, "#000000", 0.2), INK, 2)
        cv.glow(x + 130, 360, 120, "#ffb050", 0.25)
    unicorn(cv, 150, 560, 260, 1, mane="#c8b0ec")
    unicorn(cv, 870, 560, 260, -1, mane="#f0a8c8")
    # the stall walls, drawn over the unicorns so they stand inside their stalls
    cv.rect(-5, 290, 56, 545, "#4a3020", INK, 2)
    cv.rect(964, 290, 1005, 545, "#4a3020", INK, 2)
    for x in (60, 320, 380, 640, 700, 960):
        cv.rect(x - 8, 290, x + 8, 545, WOOD_DARK, INK, 2)
    for x in (60, 700):  # stall doors up to the unicorns' withers; heads and necks look out over them
        cv.rect(x, 395, x + 260, 540, WOOD, INK, 2)
        cv.rect(x - 6, 385, x + 266, 398, WOOD_LIGHT, INK, 2)
        cv.line([(x + 8, 405), (x + 252, 532)], WOOD_DARK, 9)
        cv.line([(x + 8, 532), (x + 252, 405)], WOOD_DARK, 9)
        for k in range(1, 4):
            cv.line([(x + 65 * k, 400), (x + 65 * k, 538)], rgb("#2a1a10", 120), 2)
    # hay on the floor and in bales
    rnd = random.Random(3)
    cv.vgradient([(0, "#8a6a34"), (1, "#4a3418")], (0, 540, 1000, 800))
    for _ in range(400):
        x, y = rnd.uniform(0, 1000), rnd.uniform(545, 800)
        cv.line([(x, y), (x + rnd.uniform(-14, 14), y + rnd.uniform(-4, 4))], rgb("#e8c86a", 160), 1.3)
    for x, y in ((60, 740), (870, 760)):
        cv.rect(x, y - 70, x + 120, y, "#d9b85a", INK, 2)
        cv.line([(x + 20, y - 70), (x + 20, y)], "#8a6a2a", 2)
        cv.line([(x + 100, y - 70), (x + 100, y)], "#8a6a2a", 2)
    unicorn(cv, 520, 740, 380, 1, mane="#9fd8ff")
    for x in (220, 500, 780):
        cv.line([(x, 46), (x, 120)], INK, 2)
        lantern(cv, x, 120, 28)
    cv.paper(0.06)
    cv.vignette(0.45)
    return cv
