"""Landscape pieces shared by the outdoor pictures: skies, ranges, trees, water.

All functions paint onto a Canvas (or one of its layers) in picture pixels.
Ranges and hills are painted far to near, each band a little darker and more
saturated, which is what gives the scenes their depth behind the console.
"""
import math

from canvas import mix, rgb
from palette import INK


def sky(cv, stops):
    cv.vgradient(stops)


def stars(cv, count, y_max, seed=3, color="#fff6e0", size=(0.6, 1.8)):
    lay = cv.layer()
    rnd = cv.rng.__class__(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, cv.w), rnd.uniform(0, y_max) ** 1.0
        r = rnd.uniform(*size)
        a = int(255 * (1 - y / y_max) ** 0.7 * rnd.uniform(0.5, 1))
        cv.ellipse(x, y, r, r, rgb(color, a), layer=lay)
        if r > 1.55:  # the bright ones get a small cross sparkle
            cv.line([(x - r * 3, y), (x + r * 3, y)], rgb(color, a // 2), 0.6, lay)
            cv.line([(x, y - r * 3), (x, y + r * 3)], rgb(color, a // 2), 0.6, lay)
    cv.paste(lay)


def ridge_pts(x0, x1, base, amp, seed, rough=0.55, detail=7):
    """Midpoint-displacement skyline from x0 to x1 around height `base`."""
    import random
    rnd = random.Random(seed)
    ys = [base + rnd.uniform(-amp, amp), base + rnd.uniform(-amp, amp)]
    a = amp
    for _ in range(detail):
        nxt = []
        for i in range(len(ys) - 1):
            nxt += [ys[i], (ys[i] + ys[i + 1]) / 2 + rnd.uniform(-a, a)]
        nxt.append(ys[-1])
        ys = nxt
        a *= rough
    n = len(ys) - 1
    return [(x0 + (x1 - x0) * i / n, y) for i, y in enumerate(ys)]


def range_band(cv, base, amp, color, seed, bottom=None, rough=0.55, outline=None, layer=None,
               shade=None):
    """A filled mountain or hill band; shade paints a lit/dark gradient down it."""
    pts = ridge_pts(-20, cv.w + 20, base, amp, seed, rough)
    bottom = cv.h + 10 if bottom is None else bottom
    poly = pts + [(cv.w + 20, bottom), (-20, bottom)]
    if shade:
        lay = cv.layer()
        cv.vgradient([(0, color), (1, shade)], (0, base - amp * 1.6, cv.w, bottom), lay)
        mask = cv.layer()
        cv.poly(poly, "#ffffff", layer=mask)
        lay.putalpha(mask.getchannel("A"))
        (layer if layer is not None else cv.img).alpha_composite(lay)
    else:
        cv.poly(poly, color, layer=layer)
    if outline:
        cv.line(pts, outline, 1.6, layer)
    return pts


def peak(cv, x, top, half_w, base, color, light, snow=None, seed=1, layer=None, outline=INK, jag=8):
    """One mountain: a dark flank, a lit flank split into facets by ridge
    lines running down from the summit, and an optional snow cap."""
    import random
    rnd = random.Random(seed)
    left = [(x - half_w, base)]
    for i in range(1, 6):
        t = i / 6
        left.append((x - half_w * (1 - t), base - (base - top) * t + rnd.uniform(-jag, jag)))
    right = []
    for i in range(1, 6):
        t = i / 6
        right.append((x + half_w * t, top + (base - top) * t + rnd.uniform(-jag, jag)))
    right.append((x + half_w, base))
    whole = left + [(x, top)] + right
    cv.poly(whole, color, layer=layer)
    lit = [(x, top)] + right + [(x + half_w * 0.1, base)]
    cv.poly(lit, light, layer=layer)
    # ridges: each drops from a point on the outline towards the base, the
    # strip beside it washed a little darker, as a brush would leave it
    for side in (-1, 1):
        for k in range(2):
            t0 = rnd.uniform(0.15, 0.55)
            sx = x + side * half_w * t0 * 0.6
            sy = top + (base - top) * t0 * 0.6
            ex = x + side * half_w * rnd.uniform(0.3, 0.75)
            mid = ((sx + ex) / 2 + rnd.uniform(-12, 12), (sy + base) / 2)
            shade = mix(light if side > 0 else color, "#000000", 0.12)
            cv.poly([(sx, sy), mid, (ex, base), (ex + side * half_w * 0.12, base)], shade, layer=layer)
            cv.line([(sx, sy), mid, (ex, base)], rgb(mix(INK, color, 0.5), 140), 1.0, layer)
    if snow:
        h = (base - top) * 0.28
        cap = [(x, top)]
        for i in range(1, 4):
            t = i / 4
            cap.append((x + half_w * 0.3 * t, top + h * t + (h * 0.25 if i % 2 else -h * 0.1)))
        cap += [(x, top + h * 0.8)]
        for i in range(3, 0, -1):
            t = i / 4
            cap.append((x - half_w * 0.3 * t, top + h * t + (h * 0.2 if i % 2 else -h * 0.15)))
        cv.poly(cap, snow, layer=layer)
        cv.poly([(x, top)] + cap[1:4] + [(x, top + h * 0.8)], mix(snow, "#ffffff", 0.5), layer=layer)
    if outline:
        cv.line(whole, outline, 1.8, layer)


def pine(cv, x, base, h, color, layer=None, outline=INK, light=None):
    """A fir silhouette of height h standing on (x, base)."""
    w = h * 0.36
    tiers = 4
    cv.rect(x - h * 0.03, base - h * 0.12, x + h * 0.03, base, mix(color, "#000000", 0.4), layer=layer)
    for i in range(tiers):
        t0 = i / tiers
        ty = base - h * 0.1 - (h * 0.9) * t0
        tw = w * (1 - t0 * 0.7)
        top = ty - h * 0.38
        pts = [(x - tw, ty), (x, top), (x + tw, ty)]
        cv.poly(pts, color, outline, 1.2, layer)
        if light:
            cv.poly([(x, top), (x + tw, ty), (x + tw * 0.2, ty)], light, layer=layer)


def round_tree(cv, x, base, h, color, light, layer=None, outline=INK, seed=0):
    import random
    rnd = random.Random(seed)
    cv.poly([(x - h * 0.05, base), (x - h * 0.03, base - h * 0.5), (x + h * 0.03, base - h * 0.5),
             (x + h * 0.05, base)], "#3a2618", outline, 1.2, layer)
    for i in range(6):
        ang = i / 6 * math.tau
        cx = x + math.cos(ang) * h * 0.2 + rnd.uniform(-4, 4)
        cy = base - h * 0.68 + math.sin(ang) * h * 0.14
        r = h * rnd.uniform(0.17, 0.23)
        cv.ellipse(cx, cy, r, r * 0.9, color, outline, 1.2, layer)
    for i in range(4):
        cx = x + rnd.uniform(-h * 0.1, h * 0.22)
        cy = base - h * 0.72 + rnd.uniform(-h * 0.15, h * 0.05)
        r = h * 0.12
        cv.ellipse(cx, cy, r, r * 0.85, light, layer=layer)


def mist(cv, y, thickness, color="#f4eef6", alpha=120, seed=5, count=14):
    import random
    rnd = random.Random(seed)
    lay = cv.layer()
    for _ in range(count):
        x = rnd.uniform(-100, cv.w + 100)
        rx = rnd.uniform(120, 320)
        cv.ellipse(x, y + rnd.uniform(-thickness, thickness) * 0.5, rx, thickness * rnd.uniform(0.3, 0.6),
                   rgb(color, alpha), layer=lay)
    cv.paste(lay, blur=thickness * 0.4)


def clouds(cv, y, color, alpha=200, seed=2, count=8, scale=1.0, x_range=None, blur=6, light=None, shadow=None):
    """Banks of puffed clouds: a darker underside, the body, a lit crown.

    light/shadow default to the body colour lightened/darkened."""
    import random
    rnd = random.Random(seed)
    light = light or mix(color, "#ffffff", 0.35)
    shadow = shadow or mix(color, "#1b1d3d", 0.35)
    xa, xb = x_range or (0, cv.w)
    lay = cv.layer()
    puffs = []
    for _ in range(count):
        cx = rnd.uniform(xa, xb)
        cy = y + rnd.uniform(-20, 20) * scale
        n = rnd.randint(4, 7)
        for j in range(n):
            r = rnd.uniform(22, 50) * scale * (1.25 - abs(j - n / 2) / n)
            puffs.append((cx + (j - n / 2) * 30 * scale, cy - r * 0.35, r))
    for dy, col, k in ((8, shadow, 1.0), (0, color, 0.95), (-8, light, 0.6)):
        for px, py, r in puffs:
            cv.ellipse(px, py + dy * scale - (r * 0.15 if dy < 0 else 0), r * 1.3 * k, r * 0.75 * k,
                       rgb(col, alpha), layer=lay)
    cv.paste(lay, blur=blur)


def moon(cv, x, y, r, color="#eef0f8", halo="#9fb0e8", halo_r=3.0, crescent=0.0):
    cv.glow(x, y, r * halo_r, halo, 0.55)
    cv.ellipse(x, y, r, r, color)
    # maria: a few soft patches, painted slightly darker
    cv.ellipse(x - r * 0.3, y - r * 0.2, r * 0.25, r * 0.2, mix(color, "#8a90b8", 0.25))
    cv.ellipse(x + r * 0.25, y + r * 0.3, r * 0.18, r * 0.15, mix(color, "#8a90b8", 0.2))
    if crescent:
        cv.ellipse(x + r * crescent, y - r * 0.1, r * 0.95, r * 0.95, None)


def water(cv, top, bottom, stops, glints=60, glint_color="#ffe7b8", seed=9, glint_x=None):
    cv.vgradient(stops, (0, top, cv.w, bottom))
    import random
    rnd = random.Random(seed)
    lay = cv.layer()
    for _ in range(glints):
        y = rnd.uniform(top + 3, bottom)
        t = (y - top) / (bottom - top)
        cx = glint_x if glint_x is not None else rnd.uniform(0, cv.w)
        x = cx + rnd.gauss(0, 60 + 200 * t) if glint_x is not None else cx
        ln = rnd.uniform(10, 40) * (0.5 + t)
        cv.line([(x - ln, y), (x + ln, y)], rgb(glint_color, int(200 * (1 - t * 0.6))), 1 + 2 * t, lay)
    cv.paste(lay, blur=0.6)


def ground(cv, top, stops):
    cv.vgradient(stops, (0, top, cv.w, cv.h))


def grass_tufts(cv, y0, y1, color, count=80, seed=4, layer=None):
    import random
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, cv.w), rnd.uniform(y0, y1)
        s = 4 + 10 * (y - y0) / max(1, y1 - y0)
        for k in (-1, 0, 1):
            cv.line([(x, y), (x + k * s * 0.5, y - s)], color, 1.2, layer)


def light_rays(cv, x, y, color, count=9, length=900, spread=(200, 340), width=0.05, alpha=70, blur=12):
    """Fan of soft light shafts from (x, y); angles in degrees, 270 = up."""
    lay = cv.layer()
    a0, a1 = spread
    for i in range(count):
        a = math.radians(a0 + (a1 - a0) * (i + 0.5) / count)
        p1 = (x + math.cos(a - width) * length, y + math.sin(a - width) * length)
        p2 = (x + math.cos(a + width) * length, y + math.sin(a + width) * length)
        cv.poly([(x, y), p1, p2], rgb(color, alpha), layer=lay)
    cv.add_light(lay, blur=blur)


def road(cv, pts_left, pts_right, color, edge=INK, layer=None):
    """A road as a ribbon between two polylines (both ordered far to near)."""
    poly = pts_left + list(reversed(pts_right))
    cv.poly(poly, color, layer=layer)
    cv.line(pts_left, edge, 1.4, layer)
    cv.line(pts_right, edge, 1.4, layer)


def snowfall(cv, count, seed=11, color="#ffffff", streak=0.0):
    import random
    rnd = random.Random(seed)
    lay = cv.layer()
    for _ in range(count):
        x, y = rnd.uniform(0, cv.w), rnd.uniform(0, cv.h)
        r = rnd.uniform(0.8, 2.6)
        a = int(rnd.uniform(120, 240))
        if streak:
            cv.line([(x, y), (x + streak * r * 6, y + r * 3)], rgb(color, a), r, lay)
        else:
            cv.ellipse(x, y, r, r, rgb(color, a), layer=lay)
    cv.paste(lay, blur=0.4)


def winding_road(cv, centre, near_w, far_w, color, edge=INK, dashes=None, layer=None):
    """A road ribbon along a smooth centre line given far to near; its width
    grows from far_w to near_w so it reads as running into the distance."""
    from creatures import smooth
    line = smooth(centre, closed=False, steps=10)
    n = len(line)
    left, right = [], []
    for i, (x, y) in enumerate(line):
        t = i / (n - 1)
        w = far_w + (near_w - far_w) * t ** 1.4
        x0, y0 = line[max(0, i - 1)]
        x1, y1 = line[min(n - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    road(cv, left, right, color, edge, layer)
    if dashes:
        for i in range(2, n - 2, 6):
            cv.line([line[i], line[i + 2]], dashes, 1 + 3 * i / n, layer)
    return line


def rolling_pts(x0, x1, base, amp, seed, waves=3):
    """A gentle hill skyline: a few long sine swells instead of jagged noise."""
    import random
    rnd = random.Random(seed)
    terms = [(rnd.uniform(0.6, 1.0) * amp / (k + 1), rnd.uniform(waves * 0.6, waves * 1.4) * (k + 1),
              rnd.uniform(0, math.tau)) for k in range(3)]
    pts = []
    for i in range(121):
        t = i / 120
        y = base + sum(a * math.sin(t * f * math.tau / 3 + ph) for a, f, ph in terms)
        pts.append((x0 + (x1 - x0) * t, y))
    return pts


def rolling_band(cv, base, amp, color, seed, shade=None, outline=None, waves=3):
    """A filled band of rolling hills; returns its skyline for placing trees."""
    pts = rolling_pts(-20, cv.w + 20, base, amp, seed, waves)
    poly = pts + [(cv.w + 20, cv.h + 10), (-20, cv.h + 10)]
    lay = cv.layer()
    cv.vgradient([(0, color), (1, shade or color)], (0, base - amp * 1.8, cv.w, base + 160), lay)
    cv.vgradient([(0, shade or color), (1, shade or color)], (0, base + 160, cv.w, cv.h), lay)
    mask = cv.layer()
    cv.poly(poly, "#ffffff", layer=mask)
    lay.putalpha(mask.getchannel("A"))
    cv.img.alpha_composite(lay)
    if outline:
        cv.line(pts, outline, 1.6)
    return pts


def skyline_y(pts, x):
    """Height of a skyline polyline at x."""
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / max(1e-6, xb - xa)
    return pts[-1][1]
