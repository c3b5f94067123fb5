"""Builds the journey map from assets-src/map/map.json.

Writes assets/level.json (the ordered box records) and
assets/backgrounds/newMapCropped.png (the painting), prints the road's length
and the travel balance, then runs check_level.py on what it wrote.
Run through tools/make_level.sh.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import level_boxes  # noqa: E402
import level_geometry as geo  # noqa: E402
import level_paint  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "assets-src", "map", "map.json")
LEVEL = os.path.join(ROOT, "assets", "level.json")
PICTURE = os.path.join(ROOT, "assets", "backgrounds", "newMapCropped.png")

# The journey's rules that the balance depends on (Normal difficulty).
DAY_SECONDS = 60.0
UNICORNS = 20
DRAIN_FACTOR = 10.0            # stamina per second = pace * 10 / unicorns
REST_PER_SECOND = 0.1 * 60     # 0.1 per frame at 60 frames per second
FOOD_KG, FOOD_PER_DAY, STARVE_AT = 25, 3, 2
TUNDRA_DEADLINE = 15


OPENING_SECONDS = 17.0         # the opening message prints while the first build's day timer runs
FORD_SECONDS = 6.0             # a ford's spell message and glide, inside the leg's build
PACES = (1, 1.5, 2, 3)


def seconds_for(distance, pace):
    """Seconds of play to drive distance at pace, resting exactly as long as the
    unicorns need: each unit run costs DRAIN_FACTOR / UNICORNS stamina, and it
    comes back at REST_PER_SECOND while standing."""
    return distance / pace + distance * DRAIN_FACTOR / UNICORNS / REST_PER_SECOND


def food_days():
    days, food = 0, FOOD_KG
    while food - FOOD_PER_DAY > STARVE_AT:
        food -= FOOD_PER_DAY
        days += 1
    return days


def legs(level):
    """The drives between hand-overs along the road: (from, to, units driven, fords).

    Every arrival at a town, a landmark or the valley hands over to another scene,
    and the journey is built anew on the way back, its day timer with it: only the
    whole minutes of each leg count. A leg starts at the exit of the place just
    left and ends at the first touch of the next place; a ford of river1 lands on
    Elven Town 1, a ford of river2 on its far bank, where the drive goes on."""
    boxes = level.groups["places"] + level.groups["rivers"]
    out = []
    s, frm, driven, fords = level.arc["mist_end_exit"], "mist_end_exit", 0.0, 0
    while s < level.road_length:
        p = level.road_point(s)
        hit = next((b for b in boxes if b["label"] != "mist_end" and geo.touches(p, (b["x"], b["y"]))), None)
        if hit is None:
            s += 1.0
            driven += 1.0
            continue
        if hit["label"] == "river2":
            s, fords = level.arc["river2_exit"], fords + 1
            continue
        to = "elf_t1" if hit["label"] == "river1" else hit["label"]
        out.append((frm, to, driven, fords + (hit["label"] == "river1")))
        if to == "v_of_e":
            break
        frm = to + "_exit"
        s, driven, fords = level.arc[frm], 0.0, 0
    return out


def counted_days(leg_list, pace):
    days = 0
    for i, (_, _, driven, fords) in enumerate(leg_list):
        t = seconds_for(driven, pace) + fords * FORD_SECONDS + (OPENING_SECONDS if i == 0 else 0)
        days += int(t // DAY_SECONDS)
    return days


def report(level):
    arc = level.arc
    total = level.road_length
    tundra = min(level.road_acc[i] for i, p in enumerate(level.road) if level.in_tundra(p))
    print(f"road length: {total:.0f} units (tundra from {tundra:.0f}, Elven Town 1 at {arc['elf_t1']:.0f})")
    print(f"food carried lasts {food_days()} days on Normal")
    leg_list = legs(level)
    print("legs between hand-overs (units driven; days counted at pace " + ", ".join(map(str, PACES)) + "):")
    for frm, to, driven, fords in leg_list:
        days = [int((seconds_for(driven, p) + fords * FORD_SECONDS) // DAY_SECONDS) for p in PACES]
        print(f"  {frm:>15} -> {to:<10} {driven:5.0f}{' (ford)' if fords else '       '}  "
              + " ".join(f"{d:2d}" for d in days))
    print(f"  driven {sum(l[2] for l in leg_list):.0f} of {total:.0f} units")
    for pace in PACES:
        d = counted_days(leg_list, pace)
        verdict = "in time" if d < TUNDRA_DEADLINE else "TOO LATE for the tundra"
        print(f"  pace {pace:>3}: about {d:2d} counted days to the valley ({verdict})")
    print("arc length of each place:")
    for label, s in sorted(arc.items(), key=lambda kv: kv[1]):
        print(f"  {s:6.1f}  {label}")


def main():
    with open(SOURCE, encoding="utf-8") as f:
        src = json.load(f)
    level = level_boxes.Level(src)
    boxes = level.ordered_boxes()
    os.makedirs(os.path.dirname(PICTURE), exist_ok=True)
    with open(LEVEL, "w", encoding="utf-8") as f:
        json.dump(boxes, f, indent=1)
        f.write("\n")
    print(f"wrote {LEVEL}: {len(boxes)} boxes")
    picture = level_paint.Painter(level).paint()
    picture.save(PICTURE, optimize=True)
    print(f"wrote {PICTURE}: {picture.size[0]} x {picture.size[1]}")
    report(level)
    if level.trail_faults():
        print(f"make_level: the footpath to the cape runs into a hazard near {level.trail_faults()[0]}")
        sys.exit(1)
    check = os.path.join(ROOT, "tools", "check_level.py")
    sys.exit(subprocess.call([sys.executable, check, LEVEL, PICTURE]))


if __name__ == "__main__":
    main()
