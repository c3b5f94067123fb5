"""Paints the journey map as a page of a travel journal.

Drawn at SCALE times the final size and filtered down once at the end, which
gives the ink lines soft, slightly bled edges. Shapes come from level_boxes.Level,
so the painting and the boxes are one geometry. The road is painted last but
for the lettering, so nothing covers a road pixel.
"""
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import level_geometry as geo
import level_icons as icons

SCALE = 2
PAPER = (238, 224, 190)
INK = (40, 28, 34)
ROAD_RED = (176, 36, 44)
ROAD_EDGE = (112, 20, 26)
TEAL = (47, 127, 134)
TEAL_DEEP = (28, 88, 98)
SAGE = (143, 168, 122)
MOSS = (95, 122, 58)
TUNDRA = (226, 236, 246)
FROST = (150, 178, 204)

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
# The italic comes from fonts-dejavu-extra; the upright serif of -core stands in
# for it where only the core fonts are installed.
FONT_FILES = ["DejaVuSerif-Italic.ttf", "DejaVuSerif.ttf"]
TITLE_FILES = ["DejaVuSerif-BoldItalic.ttf", "DejaVuSerif-Bold.ttf"]


def font(files, size):
    for name in files:
        path = os.path.join(FONT_DIR, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size * SCALE)
    return ImageFont.load_default()


def road_side_of(road, p):
    return min(road[::4], key=lambda q: math.dist(q, p))


class Painter:
    def __init__(self, level):
        self.level = level
        src = level.src
        self.ox, self.oy = src["image"]["origin"]
        self.w, self.h = src["image"]["size"][0] * SCALE, src["image"]["size"][1] * SCALE
        self.rng = random.Random(1724)
        self.level_scale = SCALE
        self.zoom = None
        self.img = Image.new("RGB", (self.w, self.h), PAPER)

    # -- coordinates and helpers -------------------------------------------------
    def px(self, p):
        if self.zoom:
            cx, cy, k = self.zoom
            p = (cx + (p[0] - cx) * k, cy + (p[1] - cy) * k)
        return ((p[0] - self.ox) * SCALE, (p[1] - self.oy) * SCALE)

    def zoomed(self, centre, k):
        """Draws what follows magnified k times about centre (None ends it)."""
        self.zoom = (centre[0], centre[1], k) if centre else None
        self.level_scale = SCALE * (k if centre else 1)

    def pxs(self, poly):
        return [self.px(p) for p in poly]

    def noise(self, cell, lo=0, hi=255):
        """Smooth value noise with features about `cell` canvas pixels wide."""
        gw, gh = self.w // cell + 3, self.h // cell + 3
        data = bytes(self.rng.randint(lo, hi) for _ in range(gw * gh))
        small = Image.frombytes("L", (gw, gh), data)
        return small.resize((gw * cell, gh * cell), Image.BICUBIC).crop((cell, cell, cell + self.w, cell + self.h))

    def mask(self, draw_fn):
        m = Image.new("L", (self.w, self.h), 0)
        draw_fn(ImageDraw.Draw(m))
        return m

    def wash(self, mask, colour, alpha, edge=0.0, grain=None, rough=0):
        """A watercolour wash: uneven pigment, darker where the water pooled at the edge."""
        if rough:
            wobble = self.noise(24, 0, 255)
            blurred = mask.filter(ImageFilter.GaussianBlur(rough))
            mask = ImageChops.add(blurred, wobble.point(lambda v: (v - 128) // 3 + 128), 1, -128)
            mask = mask.point(lambda v: 255 if v > 128 else 0)
        strength = mask.point(lambda v: int(v * alpha))
        if grain is not None:
            strength = ImageChops.multiply(strength, grain)
        if edge:
            inner = ImageChops.subtract(mask, mask.filter(ImageFilter.GaussianBlur(5 * SCALE)))
            strength = ImageChops.add(strength, inner.point(lambda v: int(min(255, v * edge * 2))))
        self.img.paste(Image.new("RGB", self.img.size, colour), (0, 0), strength)
        return mask

    def line(self, poly, colour, width, alpha=255):
        # Stamped round nibs, half a unit apart, give a smooth rim on curves.
        layer = Image.new("L", self.img.size, 0)
        d = ImageDraw.Draw(layer)
        r = width * SCALE / 2
        for p in geo.resample(poly, 0.5):
            x, y = self.px(p)
            d.ellipse((x - r, y - r, x + r, y + r), fill=alpha)
        self.img.paste(Image.new("RGB", self.img.size, colour), (0, 0), layer)

    # -- the page ----------------------------------------------------------------
    def paint(self):
        self.paper()
        land = self.land_and_sea()
        self.tundra(land)
        self.forest_washes()
        self.rivers()
        self.trail()
        self.cliffs()
        icons.draw_mountains(self)
        icons.draw_forests(self)
        icons.draw_places(self)
        self.road()
        self.lettering()
        icons.draw_compass(self)
        self.frame()
        return self.img.resize((self.w // SCALE, self.h // SCALE), Image.LANCZOS)

    def paper(self):
        tone = self.noise(160, 90, 165)
        fine = self.noise(6, 100, 155)
        shade = ImageChops.add(tone, fine, 2, -64)
        dark = Image.new("RGB", self.img.size, (196, 168, 118))
        self.img.paste(dark, (0, 0), shade.point(lambda v: max(0, v - 96)))
        # Warm vignette: the page has browned towards its edges.
        vig = Image.new("L", (160, 86), 0)
        d = ImageDraw.Draw(vig)
        for i in range(40):
            d.rectangle((i, i, 159 - i, 85 - i), outline=int(max(0, 150 - i * 7)))
        vig = vig.resize(self.img.size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(30))
        self.img.paste(Image.new("RGB", self.img.size, (150, 110, 62)), (0, 0), vig)
        for _ in range(4):
            x, y = self.rng.uniform(0, self.w), self.rng.uniform(0, self.h)
            r = self.rng.uniform(40, 140) * SCALE
            stain = self.mask(lambda d: d.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), fill=255))
            ring = ImageChops.subtract(stain, stain.filter(ImageFilter.GaussianBlur(6 * SCALE)))
            self.img.paste(Image.new("RGB", self.img.size, (180, 140, 84)), (0, 0),
                           ImageChops.add(stain.point(lambda v: v // 24), ring.point(lambda v: v // 7)))

    def land_and_sea(self):
        land = self.mask(lambda d: d.polygon(self.pxs(self.level.land), fill=255))
        land = land.filter(ImageFilter.GaussianBlur(SCALE)).point(lambda v: 255 if v > 127 else 0)
        sea = ImageChops.invert(land)
        grain = self.noise(40, 170, 255)
        self.wash(sea, TEAL, 0.52, edge=0.6, grain=grain)
        # Ripple lines follow the coast outwards, fading, as engravers drew them.
        blur = land.filter(ImageFilter.GaussianBlur(9 * SCALE))
        for level, a in ((100, 150), (45, 105), (16, 65)):
            band = blur.point(lambda v, lv=level: 255 if lv - 5 <= v <= lv + 5 else 0)
            band = ImageChops.multiply(band, sea)
            self.img.paste(Image.new("RGB", self.img.size, TEAL_DEEP), (0, 0), band.point(lambda v, a=a: v * a // 255))
        self.wash(land, SAGE, 0.24, edge=0.45, grain=self.noise(90, 150, 255))
        # Patches of meadow and heath, laid wet so their rims darken.
        for cell, cut, colour, alpha in ((220, 150, MOSS, 0.10), (170, 165, (196, 172, 96), 0.14),
                                         (120, 172, (128, 160, 104), 0.10)):
            patch = self.noise(cell, 0, 255).point(lambda v, c=cut: 255 if v > c else 0)
            patch = ImageChops.multiply(patch.filter(ImageFilter.GaussianBlur(3 * SCALE))
                                        .point(lambda v: 255 if v > 128 else 0), land)
            patch = patch.filter(ImageFilter.GaussianBlur(6 * SCALE))
            self.wash(patch, colour, alpha, edge=0.12, grain=self.noise(30, 140, 255))
        coast = ImageChops.subtract(land, land.filter(ImageFilter.MinFilter(3 * SCALE - 1)))
        self.img.paste(Image.new("RGB", self.img.size, INK), (0, 0), coast)
        self.waves(land)
        return land

    def waves(self, land):
        d = ImageDraw.Draw(self.img)
        for _ in range(340):
            x, y = self.rng.uniform(0, self.w), self.rng.uniform(0, self.h)
            c = (x / SCALE + self.ox, y / SCALE + self.oy)
            if self.level.on_land(c) or any(self.level.on_land((c[0] + dx, c[1] + dy))
                                            for dx in (-22, 22) for dy in (-14, 14)):
                continue
            r = self.rng.uniform(4, 7) * SCALE
            d.arc((x - r, y - r, x + r, y + r), 200, 340, fill=TEAL_DEEP, width=SCALE)
            d.arc((x + r * 1.4 - r, y - r, x + r * 1.4 + r, y + r), 200, 340, fill=TEAL_DEEP, width=SCALE)

    def tundra(self, land):
        edge = self.level.tundra_edge
        poly = [(edge[0][0] - 60, self.oy - 40)] + [(edge[0][0] - 60, edge[0][1])] + edge + \
               [(edge[-1][0] + 60, edge[-1][1]), (edge[-1][0] + 60, self.oy - 40)]
        m = self.mask(lambda d: d.polygon(self.pxs(poly), fill=255))
        m = ImageChops.multiply(m, land)
        self.wash(m, TUNDRA, 0.88, edge=0.5, grain=self.noise(30, 200, 255))
        self.wash(m, FROST, 0.10, grain=self.noise(70, 0, 255))
        d = ImageDraw.Draw(self.img)
        ink_edge = [self.px((p[0], p[1])) for p in edge]
        for a, b in zip(ink_edge[::6], ink_edge[3::6]):
            d.line([a, b], fill=FROST, width=SCALE)
        for _ in range(520):
            x = self.rng.uniform(self.ox, self.ox + self.w / SCALE)
            y = self.rng.uniform(self.oy, self.oy + 260)
            if not (self.level.in_tundra((x, y + 6)) and self.level.on_land((x, y))):
                continue
            cx, cy = self.px((x, y))
            s = self.rng.uniform(2, 3.5) * SCALE
            if self.rng.random() < 0.5:
                d.line([(cx - s, cy), (cx, cy - s), (cx + s, cy)], fill=FROST, width=SCALE)
            else:
                for k in range(3):
                    ang = k * math.pi / 3
                    d.line([(cx - s * math.cos(ang), cy - s * math.sin(ang)),
                            (cx + s * math.cos(ang), cy + s * math.sin(ang))], fill=(176, 196, 220), width=max(1, SCALE // 2))

    def forest_washes(self):
        for f in self.level.src["forests"]:
            x, y = self.px(f["at"])
            r = f["r"] * SCALE
            lobes = [(x + r * 0.55 * math.cos(a), y + r * 0.4 * math.sin(a), r * self.rng.uniform(0.45, 0.7))
                     for a in [k * math.pi / 3 + self.rng.uniform(-0.3, 0.3) for k in range(6)]]

            def blob(d):
                d.ellipse((x - r * 0.6, y - r * 0.45, x + r * 0.6, y + r * 0.45), fill=255)
                for lx, ly, lr in lobes:
                    d.ellipse((lx - lr, ly - lr * 0.7, lx + lr, ly + lr * 0.7), fill=255)
            self.wash(self.mask(blob), MOSS, 0.30, edge=0.45, rough=4 * SCALE)

    def rivers(self):
        for river in self.level.rivers:
            line = geo.resample(river["line"], 2)
            w0, w1 = river["width"]
            n = len(line)
            for pass_colour, extra in ((INK, 1.6), (TEAL, 0.0), ((120, 190, 196), -1.6)):
                layer = Image.new("L", self.img.size, 0)
                d = ImageDraw.Draw(layer)
                for i, (a, b) in enumerate(zip(line, line[1:])):
                    wd = max(0.6, w0 + (w1 - w0) * i / n + extra)
                    d.line([self.px(a), self.px(b)], fill=255, width=max(1, int(wd * SCALE)))
                    if i % 2 == 0:
                        x, y = self.px(a)
                        r = wd * SCALE / 2
                        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
                self.img.paste(Image.new("RGB", self.img.size, pass_colour), (0, 0),
                               layer if extra >= 0 else layer.point(lambda v: v // 2))

    def trail(self):
        """The old footpath to the cape: no road, only the curious follow it."""
        line = geo.resample(geo.catmull_rom([tuple(p) for p in self.level.src["trail"]], 1.0), 9)
        d = ImageDraw.Draw(self.img)
        for p in line:
            x, y = self.px(p)
            r = 1.3 * SCALE
            d.ellipse((x - r, y - r, x + r, y + r), fill=(122, 92, 60))

    def cliffs(self):
        d = ImageDraw.Draw(self.img)
        for cliff in self.level.src["cliffs"]:
            for line in cliff.get("lines", []):
                if len(line) < 2:
                    continue
                pts = geo.resample(line, 4)
                # Shadow wash beyond the edge, then the broken rim and its hachures.
                for i, p in enumerate(pts):
                    nxt = pts[min(i + 1, len(pts) - 1)]
                    prv = pts[max(i - 1, 0)]
                    dx, dy = nxt[0] - prv[0], nxt[1] - prv[1]
                    n = math.hypot(dx, dy) or 1
                    nx, ny = dy / n, -dx / n
                    road_side = min(self.level.road[::4], key=lambda q: math.dist(q, p))
                    if (road_side[0] - p[0]) * nx + (road_side[1] - p[1]) * ny > 0:
                        nx, ny = -nx, -ny
                    if i % 2:
                        continue
                    ln = self.rng.uniform(6, 10)
                    tx, ty = -ny, nx
                    tooth = [self.px((p[0] - tx * 2.2, p[1] - ty * 2.2)), self.px((p[0] + nx * ln, p[1] + ny * ln)),
                             self.px((p[0] + tx * 2.2, p[1] + ty * 2.2))]
                    d.polygon(tooth, fill=(70, 58, 84))
                far = geo.offset_polyline(pts, 0)
                shade = []
                for i, p in enumerate(pts):
                    q = road_side_of(self.level.road, p)
                    n = math.dist(p, q) or 1
                    shade.append((p[0] + (p[0] - q[0]) / n * 12, p[1] + (p[1] - q[1]) / n * 12))
                m = self.mask(lambda dd: dd.polygon(self.pxs(far + shade[::-1]), fill=255))
                self.wash(m.filter(ImageFilter.GaussianBlur(2 * SCALE)), (96, 84, 118), 0.22)
                jag = [self.px((p[0] + self.rng.uniform(-1.5, 1.5), p[1] + self.rng.uniform(-1.5, 1.5))) for p in pts]
                d.line(jag, fill=INK, width=int(2.2 * SCALE), joint="curve")

    def road(self):
        road = self.level.road
        self.line(road, ROAD_EDGE, 8.4)
        self.line(road, ROAD_RED, 6.0)

    def text(self, at, words, size=14, angle=0, files=None, fill=INK, halo=True):
        f = font(files or FONT_FILES, size)
        box = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), words, font=f, stroke_width=2 * SCALE)
        tw, th = box[2] - box[0] + 8, box[3] - box[1] + 8
        layer = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        if halo:
            d.text((tw / 2, th / 2), words, font=f, anchor="mm", fill=PAPER + (0,),
                   stroke_width=2 * SCALE, stroke_fill=PAPER + (150,))
        d.text((tw / 2, th / 2), words, font=f, anchor="mm", fill=fill + (235,))
        if angle:
            layer = layer.rotate(angle, expand=True, resample=Image.BICUBIC)
        x, y = self.px(at)
        self.img.paste(layer, (int(x - layer.width / 2), int(y - layer.height / 2)), layer)

    def lettering(self):
        for place, p in self.level.places:
            self.text((p[0] + place["text"][0], p[1] + place["text"][1]), place["name"], 14)
        for o in self.level.src["off_road"]:
            self.text((o["at"][0] + o["text"][0], o["at"][1] + o["text"][1]), o["name"], 12)
        for item in self.level.src["lettering"]:
            title = item["text"] == "Quillmarsh"
            self.text(item["at"], item["text"], item["size"], item.get("angle", 0),
                      files=TITLE_FILES if title else None,
                      fill=(70, 40, 60) if title else (46, 66, 96), halo=not title)

    def frame(self):
        d = ImageDraw.Draw(self.img)
        for inset, width in ((5, 3), (11, 1)):
            i = inset * SCALE
            d.rectangle((i, i, self.w - 1 - i, self.h - 1 - i), outline=INK, width=width * SCALE)
