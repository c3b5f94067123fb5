"""The little ink drawings of the journey map: mountains, trees, towns and marks.

Each function draws on a level_paint.Painter in content coordinates; sizes are
content units, so the icons keep their size whatever the supersampling.
"""
import math

from PIL import ImageDraw

INK = (40, 28, 34)
SLATE = (98, 106, 128)
SLATE_DARK = (70, 72, 100)
VIOLET = (118, 98, 150)
VIOLET_LIGHT = (176, 160, 196)
SNOW = (246, 248, 252)
MOSS = (95, 122, 58)
MOSS_DARK = (58, 82, 40)
SAGE_LIGHT = (160, 184, 122)
HILL = (150, 150, 170)
WOOD = (122, 79, 46)
ROOF_RED = (160, 70, 52)
ROOF_GREEN = (86, 134, 92)
GOLD = (214, 168, 64)
WALL = (236, 226, 204)
GOBLIN = (96, 104, 52)


def _d(p):
    return ImageDraw.Draw(p.img)


def _poly(p, pts, fill=None, outline=INK, width=1.2):
    d = _d(p)
    q = [p.px(v) for v in pts]
    if fill:
        d.polygon(q, fill=fill)
    if outline:
        d.line(q + [q[0]], fill=outline, width=max(1, int(width * p.level_scale)), joint="curve")


def _line(p, pts, fill=INK, width=1.2):
    _d(p).line([p.px(v) for v in pts], fill=fill, width=max(1, int(width * p.level_scale)), joint="curve")


def _ellipse(p, c, rx, ry, fill=None, outline=INK, width=1.2):
    x, y = p.px(c)
    s = p.level_scale
    _d(p).ellipse((x - rx * s, y - ry * s, x + rx * s, y + ry * s), fill=fill, outline=outline,
                  width=max(1, int(width * s)))


# -- mountains ---------------------------------------------------------------
def _peak(p, m):
    x, y = m["at"]
    w, h = m["w"], m["h"]
    rng = p.rng
    top = (x + rng.uniform(-w * 0.08, w * 0.08), y - h)
    left, right = (x - w / 2, y), (x + w / 2, y)
    mid = (x + rng.uniform(-w * 0.05, w * 0.1), y)
    _poly(p, [left, top, mid], fill=VIOLET_LIGHT, outline=None)
    _poly(p, [mid, top, right], fill=SLATE, outline=None)
    # Hachures on the shaded flank.
    for k in range(1, 7):
        t = k / 7
        a = (top[0] + (right[0] - top[0]) * t, top[1] + (right[1] - top[1]) * t)
        _line(p, [a, (a[0] - w * 0.10, a[1] + h * 0.10)], fill=SLATE_DARK, width=0.8)
    if m.get("snow"):
        sl = (top[0] + (left[0] - top[0]) * 0.3, top[1] + (left[1] - top[1]) * 0.3)
        sr = (top[0] + (right[0] - top[0]) * 0.3, top[1] + (right[1] - top[1]) * 0.3)
        _poly(p, [sl, top, sr, (sr[0] - w * 0.06, sr[1] + h * 0.06), (top[0], sl[1] + h * 0.02),
                  (sl[0] + w * 0.05, sl[1] + h * 0.07)], fill=SNOW, outline=None)
    _line(p, [left, top, right], width=1.5)
    _line(p, [top, (mid[0], mid[1] - h * 0.35)], width=0.9)


def _hill(p, m):
    x, y = m["at"]
    w, h = m["w"], m["h"]
    pts = [(x - w / 2 + w * i / 24, y - h * math.sin(math.pi * i / 24) ** 1.3) for i in range(25)]
    _poly(p, pts, fill=HILL, outline=None)
    _poly(p, pts[:13] + [(x, y)], fill=VIOLET_LIGHT, outline=None)
    _line(p, pts, width=1.5)
    # A wisp of mist beside each hill gives the hills their name.
    yy = y - h * 0.35
    _line(p, [(x + w * 0.18, yy), (x + w * 0.32, yy - 1.5), (x + w * 0.5, yy)], fill=(240, 240, 248), width=1.4)


def _spire(p, m):
    x, y = m["at"]
    w, h = m["w"], m["h"]
    top = (x, y - h)
    _poly(p, [(x - w / 2, y), top, (x, y)], fill=VIOLET_LIGHT, outline=None)
    _poly(p, [(x, y), top, (x + w / 2, y)], fill=VIOLET, outline=None)
    if m.get("snow"):
        _poly(p, [(x - w * 0.12, y - h * 0.76), top, (x + w * 0.12, y - h * 0.76), (x, y - h * 0.7)],
              fill=SNOW, outline=None)
    _line(p, [(x - w / 2, y), top, (x + w / 2, y)], width=1.4)
    # A faint star of enchantment at the tip.
    tx, ty = top
    for a in range(4):
        ang = a * math.pi / 4
        _line(p, [(tx - 4 * math.cos(ang), ty - 6 - 4 * math.sin(ang)),
                  (tx + 4 * math.cos(ang), ty - 6 + 4 * math.sin(ang))], fill=GOLD, width=0.8)


def draw_mountains(p):
    for m in sorted(p.level.src["mountains"], key=lambda m: m["at"][1]):
        {"peak": _peak, "hill": _hill, "spire": _spire}[m["kind"]](p, m)


# -- forests -----------------------------------------------------------------
def _tree(p, x, y, r):
    _line(p, [(x, y), (x, y + r * 0.9)], fill=WOOD, width=1.2)
    if p.rng.random() < 0.35:
        pts = [(x - r * 0.9, y + r * 0.6), (x, y - r * 1.6), (x + r * 0.9, y + r * 0.6)]
        _poly(p, pts, fill=MOSS_DARK, width=1.0)
    else:
        _ellipse(p, (x, y), r, r * 0.9, fill=MOSS, outline=None)
        _ellipse(p, (x + r * 0.25, y + r * 0.2), r * 0.65, r * 0.55, fill=MOSS_DARK, outline=None)
        _ellipse(p, (x - r * 0.3, y - r * 0.3), r * 0.35, r * 0.3, fill=SAGE_LIGHT, outline=None)
        _ellipse(p, (x, y), r, r * 0.9, fill=None, width=1.0)


def _clear_of_road(p, x, y, gap):
    return all(max(abs(x - q[0]), abs(y - q[1])) > gap for q in p.level.road[::4])


def draw_forests(p):
    trees = []
    for f in p.level.src["forests"]:
        cx, cy = f["at"]
        tries = 0
        placed = 0
        while placed < f["n"] and tries < f["n"] * 30:
            tries += 1
            a, rr = p.rng.uniform(0, 2 * math.pi), f["r"] * math.sqrt(p.rng.random()) * 0.9
            x, y = cx + rr * math.cos(a), cy + rr * 0.7 * math.sin(a)
            if not p.level.on_land((x, y)) or not _clear_of_road(p, x, y, 16):
                continue
            if any(math.hypot(x - tx, y - ty) < 9 for tx, ty, _ in trees):
                continue
            trees.append((x, y, p.rng.uniform(5, 7.5)))
            placed += 1
    for x, y, r in sorted(trees, key=lambda t: t[1]):
        _tree(p, x, y, r)


# -- places ------------------------------------------------------------------
def _house(p, x, y, w, h, roof):
    _poly(p, [(x - w / 2, y), (x - w / 2, y - h), (x + w / 2, y - h), (x + w / 2, y)], fill=WALL, width=1.0)
    _poly(p, [(x - w / 2 - 2, y - h), (x, y - h - w * 0.6), (x + w / 2 + 2, y - h)], fill=roof, width=1.0)
    _poly(p, [(x - 1.5, y), (x - 1.5, y - h * 0.5), (x + 1.5, y - h * 0.5), (x + 1.5, y)], fill=INK, outline=None)


def _port(p, c):
    x, y = c
    for dx, dy, w, h, roof in ((-14, 0, 12, 9, ROOF_RED), (0, -6, 14, 11, ROOF_RED), (13, 2, 11, 8, ROOF_RED),
                               (-4, 9, 11, 8, ROOF_RED)):
        _house(p, x + dx, y + dy, w, h, roof)
    # A lighthouse: Mistral's End looks out over the south.
    lx, ly = x - 30, y + 6
    _poly(p, [(lx - 4, ly), (lx - 2.5, ly - 24), (lx + 2.5, ly - 24), (lx + 4, ly)], fill=WALL, width=1.0)
    _line(p, [(lx - 3.6, ly - 8), (lx + 3.6, ly - 8)], fill=ROOF_RED, width=2)
    _line(p, [(lx - 3.0, ly - 16), (lx + 3.0, ly - 16)], fill=ROOF_RED, width=2)
    _ellipse(p, (lx, ly - 27), 3, 3, fill=GOLD)
    for a in (-20, 0, 20):
        r = math.radians(a)
        _line(p, [(lx - 5, ly - 27 + 0), (lx - 14 * math.cos(r), ly - 27 + 14 * math.sin(r))], fill=GOLD, width=0.8)


def _elven(p, c):
    x, y = c
    for dx, h in ((-8, 20), (0, 28), (8, 16)):
        bx = x + dx
        _poly(p, [(bx - 2.6, y), (bx - 2.2, y - h), (bx + 2.2, y - h), (bx + 2.6, y)], fill=WALL, width=0.9)
        _poly(p, [(bx - 4, y - h), (bx, y - h - 10), (bx + 4, y - h)], fill=ROOF_GREEN, width=0.9)
        _ellipse(p, (bx, y - h - 11), 1.2, 1.2, fill=GOLD, outline=None)
    _line(p, [(x - 14, y + 1), (x + 14, y + 1)], width=1.0)
    for dx in (-13, 13):
        _ellipse(p, (x + dx, y - 5), 4, 5, fill=MOSS, width=0.8)


def _goblin(p, c):
    x, y = c
    for dx, dy, r in ((-9, 2, 7), (5, -3, 8), (14, 5, 6)):
        hx, hy = x + dx, y + dy
        _poly(p, [(hx - r, hy), (hx - r * 0.6, hy - r * 1.1), (hx, hy - r * 1.8), (hx + r * 0.6, hy - r * 1.1),
                  (hx + r, hy)], fill=GOBLIN, width=1.0)
        _line(p, [(hx, hy - r * 1.8), (hx - 2, hy - r * 2.4)], width=0.9)
    for dx in range(-18, 24, 5):
        _line(p, [(x + dx, y + 9), (x + dx + 1, y + 3)], fill=WOOD, width=1.2)
    _line(p, [(x + 5, y - 17), (x + 5, y - 30)], width=1.0)
    _poly(p, [(x + 5, y - 30), (x + 13, y - 27), (x + 5, y - 24)], fill=ROOF_RED, width=0.8)


def _valley(p, c):
    x, y = c
    for r, col in ((34, (236, 228, 170)), (25, (200, 214, 140)), (16, (150, 186, 110))):
        _ellipse(p, (x, y + 2), r * 1.5, r * 0.62, fill=col, outline=None)
    _ellipse(p, (x, y + 2), 51, 21, fill=None, width=1.0)
    # The crown that the valley keeps.
    cx, cy = x + 28, y - 2
    _poly(p, [(cx - 8, cy + 4), (cx - 9, cy - 5), (cx - 4, cy - 1), (cx, cy - 8), (cx + 4, cy - 1),
              (cx + 9, cy - 5), (cx + 8, cy + 4)], fill=GOLD, width=1.0)
    for a in range(0, 360, 45):
        r = math.radians(a)
        _line(p, [(cx + 12 * math.cos(r), cy - 2 + 12 * math.sin(r)), (cx + 16 * math.cos(r), cy - 2 + 16 * math.sin(r))],
              fill=GOLD, width=0.8)


def _stones(p, c):
    x, y = c
    _ellipse(p, (x, y), 22, 10, fill=(206, 196, 226), outline=(118, 98, 150), width=1.0)
    for k in range(8):
        a = 2 * math.pi * k / 8
        sx, sy = x + 18 * math.cos(a), y + 8 * math.sin(a)
        _poly(p, [(sx - 2.5, sy), (sx - 2, sy - 9), (sx + 2, sy - 9.5), (sx + 2.5, sy)], fill=(150, 146, 160), width=0.9)
    _ellipse(p, (x, y - 2), 4, 4, fill=(176, 140, 220), outline=None)


def _chest(p, c):
    x, y = c
    _poly(p, [(x - 9, y + 6), (x - 9, y - 3), (x + 9, y - 3), (x + 9, y + 6)], fill=WOOD, width=1.1)
    _poly(p, [(x - 9, y - 3), (x - 7, y - 9), (x + 7, y - 9), (x + 9, y - 3)], fill=(150, 100, 58), width=1.1)
    _poly(p, [(x - 2, y - 1), (x - 2, y + 3), (x + 2, y + 3), (x + 2, y - 1)], fill=GOLD, width=0.8)
    for a in range(0, 360, 60):
        r = math.radians(a)
        _line(p, [(x + 13 * math.cos(r), y - 3 + 11 * math.sin(r)), (x + 17 * math.cos(r), y - 3 + 14 * math.sin(r))],
              fill=GOLD, width=0.9)


def _cottage(p, c):
    x, y = c
    _house(p, x - 4, y + 4, 14, 9, (214, 170, 90))
    _line(p, [(x + 12, y + 6), (x + 14, y - 14)], fill=WOOD, width=1.4)
    for a in (-150, -110, -60, -20):
        r = math.radians(a)
        _line(p, [(x + 14, y - 14), (x + 14 + 10 * math.cos(r), y - 14 - 7 * math.sin(r) * -1)], fill=MOSS, width=1.6)
    _ellipse(p, (x - 20, y - 12), 5, 5, fill=GOLD, width=0.8)


ICONS = {"port": _port, "elven": _elven, "goblin": _goblin, "valley": _valley,
         "stones": _stones, "chest": _chest, "cottage": _cottage}


# Towns and marks read better a little larger than the terrain they sit in.
ICON_ZOOM = 1.3


def draw_places(p):
    for place, at in p.level.places:
        kind = place.get("icon", "none")
        if kind != "none":
            off = place.get("icon_offset", [0, 0])
            c = (at[0] + off[0], at[1] + off[1])
            p.zoomed(c, ICON_ZOOM)
            ICONS[kind](p, c)
            p.zoomed(None, 1)
    for o in p.level.src["off_road"]:
        p.zoomed(tuple(o["at"]), ICON_ZOOM)
        ICONS[o["icon"]](p, tuple(o["at"]))
        p.zoomed(None, 1)


def draw_compass(p):
    c = p.level.src["compass"]
    x, y = c["at"]
    r = c["r"]
    _ellipse(p, (x, y), r * 0.72, r * 0.72, fill=None, width=1.0)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        ln = r if k % 2 == 0 else r * 0.55
        tip = (x + ln * math.cos(a), y + ln * math.sin(a))
        left = (x + r * 0.14 * math.cos(a - math.pi / 2), y + r * 0.14 * math.sin(a - math.pi / 2))
        right = (x + r * 0.14 * math.cos(a + math.pi / 2), y + r * 0.14 * math.sin(a + math.pi / 2))
        _poly(p, [left, tip, (x, y)], fill=(176, 36, 44) if k == 0 else WALL, width=0.9)
        _poly(p, [(x, y), tip, right], fill=INK, width=0.9)
    p.text((x, y - r - 9), "N", 12, halo=False)
