"""Plane geometry shared by the level generator and its checker.

Everything works in content units (the 1724 x 1024 area); a polyline is a list
of (x, y) tuples sampled about one unit apart, so arc length is the sum of its
segment lengths.
"""
import math

# The journey's contact test: both axis distances below 5 + 16.
CONTACT = 21.0


def chebyshev(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def touches(a, b):
    """True when a caravan at a touches a box centred at b."""
    return chebyshev(a, b) < CONTACT


def catmull_rom(points, step=1.0):
    """A smooth curve through every control point, sampled about `step` apart."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(2, int(math.dist(p1, p2) / step) * 2)
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(tuple(points[-1]))
    return resample(out, step)


def resample(poly, step):
    """Points exactly `step` apart along the polyline, first and last kept."""
    out = [poly[0]]
    carry = 0.0
    for a, b in zip(poly, poly[1:]):
        seg = math.dist(a, b)
        pos = step - carry
        while pos <= seg:
            t = pos / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            pos += step
        carry = seg - (pos - step)
    if math.dist(out[-1], poly[-1]) > 1e-6:
        out.append(poly[-1])
    return out


def length(poly):
    return sum(math.dist(a, b) for a, b in zip(poly, poly[1:]))


def cumulative(poly):
    acc = [0.0]
    for a, b in zip(poly, poly[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    return acc


def point_at(poly, acc, s):
    """The point at arc length s (clamped to the ends)."""
    s = max(0.0, min(acc[-1], s))
    lo, hi = 0, len(acc) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if acc[mid] <= s:
            lo = mid
        else:
            hi = mid
    seg = acc[hi] - acc[lo]
    t = 0.0 if seg == 0 else (s - acc[lo]) / seg
    a, b = poly[lo], poly[hi]
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def project(poly, acc, p):
    """Arc length of the polyline point nearest to p."""
    best, best_s = None, 0.0
    for i, (a, b) in enumerate(zip(poly, poly[1:])):
        dx, dy = b[0] - a[0], b[1] - a[1]
        seg2 = dx * dx + dy * dy
        t = 0.0 if seg2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / seg2))
        q = (a[0] + dx * t, a[1] + dy * t)
        d = math.dist(q, p)
        if best is None or d < best:
            best, best_s = d, acc[i] + t * math.sqrt(seg2)
    return best_s


def offset_polyline(poly, dist):
    """The polyline shifted sideways by dist (positive = left of travel, screen y down)."""
    out = []
    for i, p in enumerate(poly):
        a = poly[max(0, i - 1)]
        b = poly[min(len(poly) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        out.append((p[0] + dy / n * dist, p[1] - dx / n * dist))
    return out


def closed_ring(poly):
    return list(poly) + [poly[0]]


def point_in_polygon(p, poly):
    x, y = p
    inside = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def segment_intersection(a, b, c, d):
    """The crossing point of segments ab and cd, or None."""
    r = (b[0] - a[0], b[1] - a[1])
    s = (d[0] - c[0], d[1] - c[1])
    den = r[0] * s[1] - r[1] * s[0]
    if abs(den) < 1e-12:
        return None
    t = ((c[0] - a[0]) * s[1] - (c[1] - a[1]) * s[0]) / den
    u = ((c[0] - a[0]) * r[1] - (c[1] - a[1]) * r[0]) / den
    if 0 <= t <= 1 and 0 <= u <= 1:
        return (a[0] + r[0] * t, a[1] + r[1] * t)
    return None


def crossings(poly_a, poly_b):
    out = []
    for a, b in zip(poly_a, poly_a[1:]):
        for c, d in zip(poly_b, poly_b[1:]):
            hit = segment_intersection(a, b, c, d)
            if hit:
                out.append(hit)
    return out


def polyline_y_at(poly, x):
    """y of a left-to-right polyline at x (clamped to its ends)."""
    if x <= poly[0][0]:
        return poly[0][1]
    for (x1, y1), (x2, y2) in zip(poly, poly[1:]):
        if x1 <= x <= x2:
            return y1 + (y2 - y1) * (x - x1) / ((x2 - x1) or 1)
    return poly[-1][1]
