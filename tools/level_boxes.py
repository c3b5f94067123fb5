"""Turns the map source into the journey's box list and the shapes to paint.

The box list's order matters to the game: the first box that applies to the
caravan decides. So named places and the tundra come first, then the rivers
(a river has to win over the road that fords it, or no crossing would ever
start), then the road, and last the sea and the cliffs, which therefore only
act once the caravan has left the road band.
"""
import math
import random

import level_geometry as geo

WHITE, RED, GREEN, BLUE = "colorWhite", "colorRed", "colorGreen", "colorBlue"
BOX_SIZE = 32
# An exit must stand this far (axis distance) from every box that acts, so a
# caravan waiting there at pace 0 is never caught by it.
EXIT_CLEARANCE = 25.0


def roughen(ring, rng, depth=3, amount=0.12):
    """A hand-drawn coast: each edge of the closed ring is split by midpoint
    displacement, seeded so that the boxes and the painting see the same coast."""
    out = []
    for a, b in zip(ring, ring[1:] + ring[:1]):
        seg = [a, b]
        for _ in range(depth):
            nxt = [seg[0]]
            for p, q in zip(seg, seg[1:]):
                dx, dy = q[0] - p[0], q[1] - p[1]
                n = math.hypot(dx, dy) or 1.0
                k = rng.uniform(-1, 1) * min(n * amount, 7.0) / n
                nxt += [((p[0] + q[0]) / 2 - dy * k, (p[1] + q[1]) / 2 + dx * k), q]
            seg = nxt
        out += seg[:-1]
    return out


def meander(line, amplitude=3.0, wavelength=38.0):
    """Small sideways bends, so a river reads as water and not as a ruled line."""
    shifted = []
    side = geo.offset_polyline(line, 1.0)
    for i, (p, q) in enumerate(zip(line, side)):
        k = amplitude * math.sin(i / wavelength * 2 * math.pi) * math.sin(i / (wavelength * 2.7) * 2 * math.pi + 1)
        shifted.append((p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k))
    return geo.resample(shifted, 1.0)


def box(color, label, p):
    return {"color": color, "label": label, "x": round(p[0], 1), "y": round(p[1], 1), "size": BOX_SIZE}


class Level:
    """Every derived shape of the map plus the ordered box list."""

    def __init__(self, src):
        self.src = src
        self.road = geo.catmull_rom([tuple(p) for p in src["road"]["points"]], 1.0)
        self.road_acc = geo.cumulative(self.road)
        self.road_length = self.road_acc[-1]
        self.land = roughen([tuple(p) for p in src["land"]], random.Random(src.get("seed", 1)))
        self.rivers = [dict(r, line=meander(geo.catmull_rom([tuple(p) for p in r["points"]], 1.0)))
                       for r in src["rivers"]]
        self.tundra_edge = geo.catmull_rom([tuple(p) for p in src["tundra"]["edge"]], 1.0)
        self.arc = {}        # label -> arc length along the road
        self.places = []     # (place source, point on road)
        self.groups = {}     # name -> list of boxes
        self._build()

    def road_point(self, s):
        return geo.point_at(self.road, self.road_acc, s)

    def arc_of(self, where):
        """Arc length of a place given by `arc` (units from Mistral's End) or by
        `at` (a point projected onto the road). Where the road doubles back on
        itself an arc is unambiguous; a point takes the nearest stretch."""
        if "arc" in where:
            return min(float(where["arc"]), self.road_length)
        return geo.project(self.road, self.road_acc, tuple(where["at"]))

    def cliff_arc(self, end):
        return float(end) if isinstance(end, (int, float)) else geo.project(self.road, self.road_acc, tuple(end))

    def on_land(self, p):
        return geo.point_in_polygon(p, self.land)

    def in_image(self, p, margin=0):
        ox, oy = self.src["image"]["origin"]
        w, h = self.src["image"]["size"]
        return ox + margin <= p[0] <= ox + w - margin and oy + margin <= p[1] <= oy + h - margin

    def in_tundra(self, p):
        return p[1] < geo.polyline_y_at(self.tundra_edge, p[0])

    def _build(self):
        g = self.groups
        g["places"] = self._place_boxes()
        g["off_road"] = [box(WHITE, o["label"], o["at"]) for o in self.src["off_road"]]
        g["tundra"] = self._tundra_boxes()
        g["rivers"] = self._river_boxes()
        g["road"] = self._road_boxes()
        g["sea"] = self._sea_boxes()
        g["cliffs"] = self._cliff_boxes()
        g["exits"] = self._exit_boxes()

    def ordered_boxes(self):
        order = ["places", "off_road", "tundra", "exits", "rivers", "road", "sea", "cliffs"]
        return [b for name in order for b in self.groups[name]]

    def _place_boxes(self):
        out = []
        for place in self.src["places"]:
            s = self.arc_of(place)
            self.arc[place["label"]] = s
            p = self.road_point(s)
            self.places.append((place, p))
            out.append(box(WHITE, place["label"], p))
        return out

    def _road_boxes(self):
        step = self.src["road"]["box_spacing"]
        n = math.ceil(self.road_length / step)
        return [box(RED, "road", self.road_point(self.road_length * i / n)) for i in range(n + 1)]

    def _tundra_boxes(self):
        """A grid over the tundra's land, a row along its edge, and the road through it."""
        step = self.src["tundra"]["box_spacing"]
        pts = []
        for p in geo.resample(self.tundra_edge, step * 0.8):
            pts.append((p[0], p[1] - 8))
        ox, oy = self.src["image"]["origin"]
        y = oy + 14
        while y < 400:
            x = ox + 14
            while x < ox + self.src["image"]["size"][0]:
                if self.in_tundra((x, y + 20)):
                    pts.append((x, y))
                x += step
            y += step
        for i in range(0, len(self.road), 12):
            if self.in_tundra(self.road[i]):
                pts.append(self.road[i])
        keep = [p for p in pts if self.in_image(p) and self.on_land(p) and self.in_tundra((p[0], p[1] - 1))]
        return [box(WHITE, "northern_tundra", p) for p in keep]

    def _river_boxes(self):
        out = []
        step = self.src["box_spacing_water"]
        for river in self.rivers:
            for p in geo.resample(river["line"], step):
                if self.on_land(p) and self.in_image(p):
                    out.append(box(BLUE, river["label"], p))
            hits = geo.crossings(geo.resample(self.road, 3), geo.resample(river["line"], 3))
            assert hits, f"{river['label']} never meets the road"
            far = [h for h in hits if math.dist(h, hits[0]) > 6]
            assert not far, f"{river['label']} meets the road again at {far[0]}: one ford per river"
            river["crossing"] = hits[0]
            self.arc[river["label"]] = geo.project(self.road, self.road_acc, hits[0])
        return out

    def _sea_boxes(self):
        sea = self.src["sea"]
        ring = geo.resample(geo.closed_ring(self.land), sea["box_spacing"])
        out = []
        for side in (1, -1):
            shifted = geo.offset_polyline(ring, side * sea["box_offset"])
            probe = [p for p in shifted if self.in_image(p, 4)]
            if probe and not any(self.on_land(p) for p in probe[:20]):
                out = [p for p in probe if not self.on_land(p)]
                break
        return [box(BLUE, "sea", p) for p in out]

    def _cliff_boxes(self):
        out = []
        step = self.src["cliff_box_spacing"]
        for cliff in self.src["cliffs"]:
            s0 = self.cliff_arc(cliff["from"])
            s1 = self.cliff_arc(cliff["to"])
            part = [p for p, s in zip(self.road, self.road_acc) if s0 <= s <= s1]
            sides = {"left": [1], "right": [-1], "both": [1, -1]}[cliff["side"]]
            lines = []
            for sign in sides:
                line = geo.offset_polyline(part, sign * cliff["offset"])
                line = [p for p in line if min(math.dist(p, q) for q in self.road[::3]) > cliff["offset"] * 0.9]
                lines.append(line)
                out += [box(GREEN, "cliff", p) for p in geo.resample(line, step)] if len(line) > 1 else []
            cliff["lines"] = lines
        return out

    def trail_faults(self):
        """Points of the footpath to the cape that a hazard would catch."""
        line = geo.catmull_rom([tuple(p) for p in self.src["trail"]], 4.0)
        bad = self.groups["rivers"] + self.groups["sea"] + self.groups["cliffs"]
        return [p for p in line if any(geo.chebyshev(p, (b["x"], b["y"])) < EXIT_CLEARANCE for b in bad)]

    def _hazards(self):
        g = self.groups
        return g["places"] + g["off_road"] + g["tundra"] + g["rivers"] + g["sea"] + g["cliffs"]

    def clear_at(self, p):
        return all(geo.chebyshev(p, (b["x"], b["y"])) >= EXIT_CLEARANCE for b in self._hazards())

    def _first_clear(self, label, s):
        s0 = s
        while s < self.road_length:
            p = self.road_point(s)
            if self.clear_at(p):
                self.arc[label] = s
                return p
            s += 1.0
        raise ValueError(f"no clear road point for {label} after arc {s0:.0f}")

    def _exit_boxes(self):
        out = []
        for place in self.src["places"]:
            if "exit" in place:
                ex = place["exit"]
                out.append(box(WHITE, ex["label"], self._first_clear(ex["label"], self.arc[place["label"]] + ex["after"])))
        for river in self.rivers:
            if "exit" in river:
                ex = river["exit"]
                out.append(box(WHITE, ex["label"], self._first_clear(ex["label"], self.arc[river["label"]] + ex["after"])))
        for ex in self.src["road_exits"]:
            out.append(box(WHITE, ex["label"], self._first_clear(ex["label"], self.arc_of(ex))))
        return out
