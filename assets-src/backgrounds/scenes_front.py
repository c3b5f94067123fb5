"""The front end's picture and the two pictures of the game-over screen."""
import math
import random

from PIL import ImageFont

from canvas import SS, Canvas, mix, rgb
from creatures import caravan, crown, unicorn
from figures import silhouette
from palette import INK
from scenery import (clouds, mist, moon, peak, pine, range_band, road, round_tree, stars)

SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def intro_screen():
    """The journal's opening spread: the road north from the harbour.

    The game writes its title in black over the middle, so the middle stays
    a pale, calm parchment sky and all the weight sits at the edges."""
    cv = Canvas(1400, 800, seed=211)
    cv.vgradient([(0, "#6b4a7e"), (0.2, "#c48a9a"), (0.42, "#f6e6c8"), (0.6, "#f8ecd2"), (1, "#e8cf9a")])
    cv.glow(700, 400, 520, "#fff6e0", 0.8)
    # far mountains of the north, pale so the title stays readable
    for x, top, w, seed in ((260, 330, 260, 1), (520, 280, 300, 2), (900, 290, 320, 3), (1180, 340, 260, 4)):
        peak(cv, x, top, w, 560, "#b8a8c8", "#d8cce0", snow="#faf6ff", seed=seed, outline=mix(INK, "#ffffff", 0.5))
    range_band(cv, 560, 22, "#a8b890", 5, shade="#8fa87a", outline=mix(INK, "#ffffff", 0.3))
    # darker framing hills and trees left and right
    cv.poly([(-10, 810), (-10, 420), (120, 450), (260, 540), (380, 640), (460, 810)], "#3a4a2c", INK, 2)
    cv.poly([(1410, 810), (1410, 400), (1280, 440), (1140, 540), (1020, 650), (950, 810)], "#3a4a2c", INK, 2)
    for i in range(8):
        pine(cv, 20 + i * 45, 470 + i * 30, 150 - i * 6, "#1e2e1c", light="#2f4a2c")
        pine(cv, 1380 - i * 45, 450 + i * 30, 150 - i * 6, "#1e2e1c", light="#2f4a2c")
    # the red road winding north, then the caravan at the bottom edge
    road(cv, [(690, 560), (650, 620), (720, 690), (600, 810)], [(706, 560), (680, 620), (770, 690), (720, 810)],
         "#b3262e", edge="#6a141a")
    caravan(cv, 330, 780, 110, 1)
    unicorn(cv, 480, 780, 100, 1)
    unicorn(cv, 540, 786, 100, 1, mane="#f0a8c8")
    # twin moons and a guiding star in the dusk corners
    moon(cv, 1230, 90, 30, halo="#f0d8ff")
    moon(cv, 1290, 118, 18, halo="#f0d8ff")
    stars(cv, 80, 150, seed=2, color="#fff6e0")
    _corner_flourish(cv)
    cv.paper(0.08)
    cv.vignette(0.35, color="#2a1a2e", reach=0.4)
    return cv


def _corner_flourish(cv):
    """Ink curls in the corners, as on a bound journal's first page."""
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        ox = 30 if sx > 0 else cv.w - 30
        oy = 30 if sy > 0 else cv.h - 30
        pts = [(ox + sx * 120 * t, oy + sy * 20 * math.sin(t * math.pi * 2)) for t in [i / 30 for i in range(31)]]
        cv.line(pts, rgb("#3a2a1e", 170), 2)
        pts = [(ox + sx * 20 * math.sin(t * math.pi * 2), oy + sy * 120 * t) for t in [i / 30 for i in range(31)]]
        cv.line(pts, rgb("#3a2a1e", 170), 2)
        cv.ellipse(ox, oy, 7, 7, "#b3262e", "#3a2a1e", 1.5)


def defeat():
    """An abandoned wagon on a darkening field, crows over a red dusk."""
    cv = Canvas(1400, 800, seed=221)
    cv.vgradient([(0, "#0e0a14"), (0.45, "#3a1420"), (0.75, "#8a2a2a"), (1, "#c45a3a")], (0, 0, 1400, 560))
    clouds(cv, 150, "#1a0c12", 220, seed=4, count=10, scale=1.6, blur=10)
    range_band(cv, 500, 40, "#2a1018", 3, shade="#1a0a10")
    cv.vgradient([(0, "#2a1418"), (1, "#08060a")], (0, 560, 1400, 800))
    range_band(cv, 590, 18, "#1a0e12", 4, outline=INK)
    # the broken caravan tipped on its side, a wheel fallen off
    caravan(cv, 260, 700, 170, 1, lit=False)
    cv.ellipse(460, 730, 32, 32, "#3a2618", INK, 2)
    for k in range(6):
        a = k / 6 * math.tau
        cv.line([(460, 730), (460 + math.cos(a) * 28, 730 + math.sin(a) * 28)], INK, 3)
    # a fallen crimson banner and the Astral Blade thrust into the ground
    cv.line([(1100, 720), (1170, 520)], INK, 6)
    cv.poly([(1165, 530), (1260, 560), (1230, 600), (1150, 580)], "#6a0f1c", INK, 2)
    lay = cv.layer()
    cv.line([(1000, 740), (1010, 560)], rgb("#9fd8ff", 120), 16, lay)
    cv.add_light(lay, blur=10)
    cv.line([(1000, 740), (1010, 560)], "#c8d8e8", 7)
    cv.line([(982, 580), (1030, 583)], "#e8b84a", 6)
    # crows circling
    rnd = random.Random(6)
    for _ in range(9):
        x, y, s = rnd.uniform(400, 1100), rnd.uniform(120, 320), rnd.uniform(10, 20)
        cv.line([(x - s, y - s * 0.4), (x - s * 0.4, y), (x, y - s * 0.2), (x + s * 0.4, y), (x + s, y - s * 0.4)],
                "#0a0608", 3)
    cv.paper(0.05)
    cv.vignette(0.6, color="#050308")
    return cv


def game_over():
    """The lettering and emblem laid over the game-over panel.

    Transparent outside a soft medallion, so the screen's dark panel shows
    through; the band below the middle stays empty for the OK button."""
    cv = Canvas(1000, 800, seed=231)
    cv.img.putalpha(0)
    halo = cv.layer()
    for i in range(30, 0, -1):
        r = 330 * i / 30
        cv.ellipse(500, 300, r * 1.2, r * 0.8, rgb("#3a1420", int(200 * (1 - i / 30) ** 0.5)), layer=halo)
    cv.paste(halo, blur=20)
    # a cracked crown over a wilted rose: the quest lost
    crown(cv, 500, 250, 170, glow=False)
    cv.line([(470, 150), (495, 195), (480, 220), (505, 250)], INK, 4)
    cv.line([(380, 300), (620, 300)], rgb("#c0303a", 230), 3)
    font = ImageFont.truetype(SERIF_BOLD, 92 * SS)
    cv.text(503, 393, "GAME OVER", font, rgb("#000000", 200))
    cv.text(500, 390, "GAME OVER", font, "#e8c86a", stroke=2, stroke_fill="#3a0e12")
    return cv
