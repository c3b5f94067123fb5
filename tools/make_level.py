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


def days_for(distance, pace):
    """Days of play to cover distance at pace, resting exactly as long as the
    unicorns need: each unit run costs DRAIN_FACTOR / UNICORNS stamina, and it
    comes back at REST_PER_SECOND while standing."""
    running = distance / pace
    resting = distance * DRAIN_FACTOR / UNICORNS / REST_PER_SECOND
    return (running + resting) / DAY_SECONDS


def food_days():
    days, food = 0, FOOD_KG
    while food - FOOD_PER_DAY > STARVE_AT:
        food -= FOOD_PER_DAY
        days += 1
    return days


def report(level):
    arc = level.arc
    total = level.road_length
    tundra = min(level.road_acc[i] for i, p in enumerate(level.road) if level.in_tundra(p))
    print(f"road length: {total:.0f} units (tundra from {tundra:.0f}, Elven Town 1 at {arc['elf_t1']:.0f})")
    print(f"food carried lasts {food_days()} days on Normal")
    for pace in (1, 1.5, 2, 3):
        d = days_for(total, pace)
        t = days_for(tundra, pace)
        verdict = "in time" if t < TUNDRA_DEADLINE else "TOO LATE for the tundra"
        print(f"  pace {pace:>3}: {d:5.1f} days to the valley, tundra on day {t:4.1f} ({verdict}),"
              f" first town on day {days_for(arc['elf_t1'], pace):.1f}")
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
