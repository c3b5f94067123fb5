"""A supersampled painting surface for the background pictures.

Coordinates passed to every method are in the picture's own pixels (the size
at which the game draws it); the surface works at SS times that size and is
reduced with a Lanczos filter at the end, which gives smooth ink outlines
without any anti-aliasing support from PIL's polygon filler.
"""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 2  # supersampling factor


def rgb(color, alpha=255):
    """"#rrggbb" -> (r, g, b, a)."""
    if isinstance(color, tuple):
        return color if len(color) == 4 else (*color, alpha)
    c = color.lstrip("#")
    return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), alpha)


def mix(a, b, t):
    """Linear blend of two colours, t in 0..1 (0 gives a)."""
    ca, cb = rgb(a), rgb(b)
    return tuple(int(round(ca[i] + (cb[i] - ca[i]) * t)) for i in range(4))


class Canvas:
    def __init__(self, width, height, seed=1):
        self.w, self.h = width, height
        self.img = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 255))
        self.rng = random.Random(seed)

    # -- layers -----------------------------------------------------------
    def layer(self):
        """A transparent layer of the surface's size, to paint then `paste`."""
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def paste(self, layer, blur=0, opacity=1.0):
        """Composites a layer; blur is in picture pixels."""
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur * SS))
        if opacity < 1.0:
            a = layer.getchannel("A").point(lambda v: int(v * opacity))
            layer.putalpha(a)
        self.img.alpha_composite(layer)

    def add_light(self, layer, blur=0):
        """Adds a layer's colour (screen blend) for glows and light shafts."""
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur * SS))
        a = layer.getchannel("A")
        premult = Image.composite(layer, Image.new("RGBA", layer.size, (0, 0, 0, 0)), a)
        premult = ImageChops.multiply(premult.convert("RGB"), Image.merge("RGB", (a, a, a)))
        base = self.img.convert("RGB")
        self.img = Image.merge("RGBA", (*ImageChops.screen(base, premult).split(), self.img.getchannel("A")))

    @staticmethod
    def draw(layer):
        return ImageDraw.Draw(layer)

    # -- fills ------------------------------------------------------------
    def vgradient(self, stops, box=None, layer=None):
        """Vertical gradient; stops is [(t, colour), ...] with t in 0..1 of box."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        target = layer if layer is not None else self.img
        d = ImageDraw.Draw(target)
        ya, yb = int(y0 * SS), int(y1 * SS)
        for y in range(ya, yb):
            t = (y - ya) / max(1, yb - ya - 1)
            d.line([(x0 * SS, y), (x1 * SS, y)], fill=self._stop_colour(stops, t))

    @staticmethod
    def _stop_colour(stops, t):
        for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
            if t <= tb:
                return mix(ca, cb, (t - ta) / max(1e-6, tb - ta))
        return rgb(stops[-1][1])

    def glow(self, x, y, r, color, strength=1.0, layer=None):
        """A soft radial light of radius r (picture px), screen-blended."""
        lay = self.layer()
        d = ImageDraw.Draw(lay)
        steps = 24
        for i in range(steps, 0, -1):
            rr = r * i / steps
            a = int(255 * strength * (1 - i / steps) ** 1.6)
            d.ellipse(self._box(x - rr, y - rr, x + rr, y + rr), fill=rgb(color, a))
        self.add_light(lay, blur=r * 0.08)

    # -- shapes -----------------------------------------------------------
    def _pts(self, pts):
        return [(px * SS, py * SS) for px, py in pts]

    def _box(self, x0, y0, x1, y1):
        return (x0 * SS, y0 * SS, x1 * SS, y1 * SS)

    def _target(self, layer, colours, pts, pad):
        """Where a shape is painted: straight onto a given layer, or, for a
        translucent colour on the picture itself, onto a small scratch layer
        composited back (PIL would otherwise overwrite instead of blend)."""
        if layer is not None or all(c is None or rgb(c)[3] == 255 for c in colours):
            return ImageDraw.Draw(layer if layer is not None else self.img), (0, 0), None
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, y0 = int(min(xs) - pad) - 2, int(min(ys) - pad) - 2
        x1, y1 = int(max(xs) + pad) + 2, int(max(ys) + pad) + 2
        scratch = Image.new("RGBA", (max(1, x1 - x0), max(1, y1 - y0)), (0, 0, 0, 0))
        return ImageDraw.Draw(scratch), (x0, y0), scratch

    def _commit(self, off, scratch):
        if scratch is None:
            return
        x0, y0 = off
        sx, sy = max(0, -x0), max(0, -y0)
        if sx >= scratch.size[0] or sy >= scratch.size[1] or x0 >= self.img.size[0] or y0 >= self.img.size[1]:
            return
        self.img.alpha_composite(scratch, (max(0, x0), max(0, y0)), (sx, sy))

    def poly(self, pts, fill, outline=None, width=2.0, layer=None):
        if fill:
            sp = self._pts(pts)
            d, off, scratch = self._target(layer, [fill], sp, 0)
            d.polygon([(x - off[0], y - off[1]) for x, y in sp], fill=rgb(fill))
            self._commit(off, scratch)
        if outline:
            self.line(pts + [pts[0]], outline, width, layer)

    def line(self, pts, color, width=2.0, layer=None):
        w = max(1, int(round(width * SS)))
        sp = self._pts(pts)
        d, off, scratch = self._target(layer, [color], sp, w)
        sp = [(x - off[0], y - off[1]) for x, y in sp]
        d.line(sp, fill=rgb(color), width=w, joint="curve")
        r = w / 2.0
        for px, py in (sp[0], sp[-1]):
            d.ellipse((px - r, py - r, px + r, py + r), fill=rgb(color))
        self._commit(off, scratch)

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=2.0, layer=None):
        box = self._box(cx - rx, cy - ry, cx + rx, cy + ry)
        d, off, scratch = self._target(layer, [fill, outline], [box[:2], box[2:]], width * SS)
        box = (box[0] - off[0], box[1] - off[1], box[2] - off[0], box[3] - off[1])
        d.ellipse(box, fill=rgb(fill) if fill else None, outline=rgb(outline) if outline else None,
                  width=max(1, int(round(width * SS))) if outline else 0)
        self._commit(off, scratch)

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=2.0, layer=None):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, width, layer)

    def text(self, x, y, s, font, fill, anchor="mm", layer=None, stroke=0, stroke_fill=None):
        d = ImageDraw.Draw(layer if layer is not None else self.img)
        d.text((x * SS, y * SS), s, font=font, fill=rgb(fill), anchor=anchor,
               stroke_width=int(stroke * SS), stroke_fill=rgb(stroke_fill) if stroke_fill else None)

    # -- finishing --------------------------------------------------------
    def paper(self, strength=0.10, seed=7):
        """Watercolour paper grain: a soft mottled multiply over everything."""
        w, h = self.w // 8, self.h // 8
        rnd = random.Random(seed)
        noise = Image.new("L", (w, h))
        noise.putdata([int(200 + rnd.random() * 55) for _ in range(w * h)])
        noise = noise.resize(self.img.size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(6 * SS))
        noise = noise.point(lambda v: int(255 - (255 - v) * strength * 4))
        tone = Image.merge("RGB", (noise, noise, noise.point(lambda v: int(v * 0.97))))
        base = ImageChops.multiply(self.img.convert("RGB"), tone)
        self.img = Image.merge("RGBA", (*base.split(), self.img.getchannel("A")))

    def lift(self, gamma=0.8):
        """Opens up the shadows (gamma < 1) without touching white: these
        pictures lie under the console's half-black frame, which halves them."""
        table = [int(255 * (v / 255) ** gamma + 0.5) for v in range(256)]
        r, g, b, a = self.img.split()
        self.img = Image.merge("RGBA", (r.point(table), g.point(table), b.point(table), a))

    def vignette(self, strength=0.45, color="#0e0f24", reach=0.55):
        """Darkens the edges: elliptical falloff, computed small then enlarged."""
        w, h = 96, int(96 * self.h / self.w)
        mask = Image.new("L", (w, h))
        vals = []
        for y in range(h):
            for x in range(w):
                dx, dy = (x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1
                d = math.sqrt(dx * dx + dy * dy) / math.sqrt(2)
                t = max(0.0, (d - (1 - reach)) / reach)
                vals.append(int(255 * strength * min(1.0, t) ** 1.5))
        mask.putdata(vals)
        mask = mask.resize(self.img.size, Image.BICUBIC)
        lay = Image.new("RGBA", self.img.size, rgb(color))
        lay.putalpha(mask)
        self.img.alpha_composite(lay)

    def save(self, path, keep_alpha=False, colours=None):
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        if not keep_alpha:
            out = out.convert("RGB")
        if colours:
            out = out.quantize(colours, method=Image.Quantize.FASTOCTREE if keep_alpha
                               else Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
        out.save(path, optimize=True)
