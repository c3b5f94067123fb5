"""The front end's picture and the two pictures of the game-over screen."""
import math
import random

from PIL import ImageFont

from canvas import SS, Canvas, mix, rgb
from creatures import caravan, crown, unicorn
from palette import INK
from scenery import clouds, mist, moon, peak, pine, range_band, road, round_tree, stars, winding_road

SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def intro_screen():
    """The journal's opening spread: the road north from the harbour.

    The game writes its title in black over the middle, so the middle stays
    a pale, calm parchment sky and all the weight sits at the edges."""
    cv = Canvas(1400, 800, seed=211)
    cv.vgradient([(0, "#5b3a6e"), (0.22, "#b47a8e"), (0.42, "#ecd6b4"), (0.6, "#eedcbc"), (1, "#e0c490")])
    cv.glow(700, 400, 520, "#fff0d0", 0.45)
    # far mountains of the north, pale so the title stays readable
    range_band(cv, 470, 60, "#c8b4d0", 61, rough=0.5, shade="#d8c8dc")
    for x, top, w, seed in ((260, 330, 260, 1), (520, 280, 300, 2), (900, 290, 320, 3), (1180, 340, 260, 4)):
        peak(cv, x, top, w, 560, "#b8a8c8", "#d8cce0", snow="#faf6ff", seed=seed, outline=mix(INK, "#ffffff", 0.5))
    mist(cv, 545, 40, "#fbf2e4", 150, seed=3, count=14)
    range_band(cv, 560, 22, "#a8b890", 5, shade="#8fa87a", outline=mix(INK, "#ffffff", 0.3))
    for k, (x, y, h) in enumerate(((420, 600, 60), (470, 610, 48), (930, 600, 56), (880, 616, 44), (560, 640, 40),
                                   (840, 650, 52))):
        round_tree(cv, x, y, h, "#5f7a3a", "#8fa87a", seed=k)
    # darker framing hills and trees left and right
    cv.poly([(-10, 810), (-10, 420), (120, 450), (260, 540), (380, 640), (460, 810)], "#3a4a2c", INK, 2)
    cv.poly([(1410, 810), (1410, 400), (1280, 440), (1140, 540), (1020, 650), (950, 810)], "#3a4a2c", INK, 2)
    for i in range(8):
        pine(cv, 20 + i * 45, 470 + i * 30, 150 - i * 6, "#1e2e1c", light="#2f4a2c")
        pine(cv, 1380 - i * 45, 450 + i * 30, 150 - i * 6, "#1e2e1c", light="#2f4a2c")
    # the road winding north (the journal's red line down its middle), the caravan on it
    winding_road(cv, [(700, 556), (650, 590), (760, 640), (620, 720), (660, 820)], 90, 4, "#d8c090",
                 edge="#6a4a2a", dashes="#b3262e")
    caravan(cv, 560, 770, 100, 1)
    unicorn(cv, 700, 772, 92, 1, stride=0.6)
    unicorn(cv, 752, 778, 92, 1, mane="#f0a8c8", stride=0.3)
    # far off, the Crown's star shines over the northern peaks
    cv.glow(700, 215, 60, "#fff6d0", 0.9)
    _sparkle(cv, 700, 215, 16, "#fffbe8")
    for x, y in ((380, 200), (430, 180), (1000, 230), (1040, 215)):  # birds
        cv.line([(x - 9, y - 3), (x - 3, y), (x, y - 2), (x + 3, y), (x + 9, y - 3)], "#4a3a44", 1.8)
    # twin moons and a guiding star in the dusk corners
    moon(cv, 1230, 90, 30, halo="#f0d8ff")
    moon(cv, 1290, 118, 18, halo="#f0d8ff")
    stars(cv, 80, 150, seed=2, color="#fff6e0")
    _corner_flourish(cv)
    cv.paper(0.08)
    cv.vignette(0.35, color="#2a1a2e", reach=0.4)
    return cv


def _sparkle(cv, x, y, r, color):
    pts = []
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.3
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    cv.poly(pts, color, mix(INK, "#ffffff", 0.4), 1.2)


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
    """The journey's end: a wrecked wagon, the Astral Blade left in the ground.

    The game-over panel (900 wide) covers the middle, so the wreck stands in
    the left margin and the blade and banner in the right one."""
    cv = Canvas(1400, 800, seed=221)
    cv.vgradient([(0, "#0e0a14"), (0.45, "#3a1420"), (0.75, "#8a2a2a"), (1, "#d8683a")], (0, 0, 1400, 560))
    cv.glow(700, 540, 420, "#ff7a3a", 0.5)
    clouds(cv, 140, "#2a1018", 230, seed=4, count=12, scale=1.6, blur=4, light="#6a2a30", shadow="#0e0608")
    range_band(cv, 500, 40, "#2a1018", 3, shade="#1a0a10")
    cv.vgradient([(0, "#2a1418"), (1, "#08060a")], (0, 560, 1400, 800))
    road(cv, [(690, 560), (600, 660), (420, 810)], [(710, 560), (760, 660), (900, 810)], "#3a2024", edge="#120a0c")
    range_band(cv, 600, 14, "#1a0e12", 4, outline=INK)
    # left margin: the wagon tipped on its side, a wheel rolled away
    caravan(cv, 150, 740, 200, 1, lit=False, angle=-24, wheels=(False, True))
    cv.ellipse(60, 752, 36, 36, "#3a2618", INK, 2)
    for k in range(6):
        a = k / 6 * math.tau + 0.3
        cv.line([(60, 752), (60 + math.cos(a) * 31, 752 + math.sin(a) * 31)], INK, 3)
    # right margin: the fallen crimson banner and the Astral Blade in the earth
    cv.line([(1310, 760), (1360, 470)], INK, 7)
    cv.poly([(1356, 480), (1260, 500), (1280, 540), (1240, 590), (1350, 560)], "#6a0f1c", INK, 2)
    lay = cv.layer()
    cv.line([(1210, 770), (1220, 560)], rgb("#9fd8ff", 140), 18, lay)
    cv.add_light(lay, blur=12)
    cv.line([(1210, 770), (1220, 560)], INK, 10)
    cv.line([(1210, 770), (1220, 560)], "#d8e8f4", 7)
    cv.line([(1190, 580), (1244, 584)], INK, 9)
    cv.line([(1190, 580), (1244, 584)], "#e8b84a", 6)
    cv.line([(1220, 560), (1221, 535)], "#5a3520", 6)
    # crows circling over both margins
    rnd = random.Random(6)
    for _ in range(12):
        x = rnd.choice([rnd.uniform(30, 240), rnd.uniform(1160, 1370), rnd.uniform(300, 1100)])
        y, s = rnd.uniform(60, 330), rnd.uniform(10, 20)
        cv.line([(x - s, y - s * 0.4), (x - s * 0.4, y), (x, y - s * 0.2), (x + s * 0.4, y), (x + s, y - s * 0.4)],
                "#0a0608", 3)
    cv.paper(0.05)
    cv.vignette(0.5, color="#050308")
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
    # ink rules with diamond ends above and below the lettering
    for y in (300, 460):
        cv.line([(330, y), (670, y)], rgb("#c0303a", 230), 3)
        for x in (330, 670, 500):
            cv.poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], "#e8c86a", "#3a0e12", 1.5)
        for s in (-1, 1):  # curls at each end
            pts = [(500 + s * (190 + 30 * math.cos(t / 10 * math.pi)), y - 14 * math.sin(t / 10 * math.pi))
                   for t in range(11)]
            cv.line(pts, rgb("#c0303a", 200), 2)
    font = ImageFont.truetype(SERIF_BOLD, 92 * SS)
    cv.text(503, 393, "GAME OVER", font, rgb("#000000", 200))
    cv.text(500, 390, "GAME OVER", font, "#e8c86a", stroke=2, stroke_fill="#3a0e12")
    return cv
