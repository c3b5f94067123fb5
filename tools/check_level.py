"""Checks that the shipped level map and its painting agree and can be played.

    /usr/bin/python3 tools/check_level.py [assets/level.json [assets/backgrounds/newMapCropped.png]]

Fails (exit 1, one line per fault) when:
- a label the journey knows is missing or has the wrong colour;
- a road box does not sit on a red-road pixel of the painting;
- two consecutive road boxes are so far apart that a caravan between them
  could touch neither;
- an exit is off the road or within touching distance of a box that acts;
- a town, landmark, ending, teleporter, treasure, tundra or river box comes
  after a road box (the first box that applies decides, so those must win).
"""
import json
import os
import sys

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTACT = 21.0       # a caravan touches a box when both axis distances are below this
ORIGIN = (112, 112)  # content position of the painting's top-left pixel
# Half the largest axis gap between consecutive road boxes must leave this much
# room sideways, so a caravan a little off the line still touches the road.
ROAD_SLACK = 6.0

NEEDS = {
    "mist_end": "colorWhite", "elf_t1": "colorWhite", "elf_t2": "colorWhite", "elf_t3": "colorWhite",
    "gob_t": "colorWhite", "northern_tundra": "colorWhite", "v_of_e": "colorWhite", "alt_end": "colorWhite",
    "mountain1": "colorWhite", "mountain2": "colorWhite", "mountain3": "colorWhite",
    "tele1": "colorWhite", "treasure1": "colorWhite",
    "river1": "colorBlue", "river2": "colorBlue", "sea": "colorBlue",
}
EXITS = ["mist_end_exit", "elf_t1_exit", "elf_t2_exit", "elf_t3_exit", "gob_t_exit",
         "mountain1_exit", "mountain2_exit", "mountain3_exit", "tele1_exit", "river2_exit"]
ROAD_COLOURS = ("colorRed", "colorYellow")


def is_road_red(rgb):
    r, g, b = rgb[:3]
    return r >= 140 and g <= 90 and b <= 90 and r - g >= 80


def axis_distance(a, b):
    return max(abs(a["x"] - b["x"]), abs(a["y"] - b["y"]))


def acts(b):
    """True for a box that does something when touched, other than being road."""
    if b["color"] == "colorGreen":
        return True
    return NEEDS.get(b["label"]) == b["color"]


def check_labels(boxes, faults):
    for label, colour in NEEDS.items():
        if not any(b["label"] == label and b["color"] == colour for b in boxes):
            faults.append(f"label {label} missing (needs {colour})")
    for label in EXITS:
        if not any(b["label"] == label for b in boxes):
            faults.append(f"exit {label} missing")


def check_road_on_paint(road, picture, faults):
    w, h = picture.size
    for b in road:
        px, py = round(b["x"] - ORIGIN[0]), round(b["y"] - ORIGIN[1])
        if not (0 <= px < w and 0 <= py < h) or not is_road_red(picture.getpixel((px, py))):
            faults.append(f"road box at ({b['x']}, {b['y']}) is not on the painted road")


def check_road_spacing(road, faults):
    for a, b in zip(road, road[1:]):
        if axis_distance(a, b) / 2 > CONTACT - ROAD_SLACK:
            faults.append(f"road boxes ({a['x']}, {a['y']}) and ({b['x']}, {b['y']}) are too far apart")


def check_exits(boxes, road, faults):
    acting = [b for b in boxes if acts(b)]
    for b in boxes:
        if b["label"] not in EXITS:
            continue
        if not any(axis_distance(b, r) < CONTACT for r in road):
            faults.append(f"exit {b['label']} is off the road")
        for other in acting:
            if axis_distance(b, other) < CONTACT:
                faults.append(f"exit {b['label']} touches {other['label']} at ({other['x']}, {other['y']})")


def check_order(boxes, faults):
    first_road = next((i for i, b in enumerate(boxes) if b["color"] in ROAD_COLOURS), len(boxes))
    for i, b in enumerate(boxes[first_road:], first_road):
        must_win = b["color"] == "colorWhite" and acts(b) or b["label"] in ("river1", "river2")
        if must_win:
            faults.append(f"{b['label']} (box {i}) comes after the first road box {first_road}")


def check(level_path, picture_path):
    with open(level_path, encoding="utf-8") as f:
        boxes = json.load(f)
    picture = Image.open(picture_path).convert("RGB")
    faults = []
    if picture.size != (1500, 800):
        faults.append(f"painting is {picture.size}, not 1500 x 800")
    road = [b for b in boxes if b["color"] in ROAD_COLOURS]
    if not road:
        faults.append("no road boxes")
    check_labels(boxes, faults)
    check_road_on_paint(road, picture, faults)
    check_road_spacing(road, faults)
    check_exits(boxes, road, faults)
    check_order(boxes, faults)
    return faults, len(boxes), len(road)


def main(argv):
    level = argv[1] if len(argv) > 1 else os.path.join(ROOT, "assets", "level.json")
    picture = argv[2] if len(argv) > 2 else os.path.join(ROOT, "assets", "backgrounds", "newMapCropped.png")
    faults, count, roads = check(level, picture)
    for fault in faults:
        print("check_level: " + fault)
    print(f"check_level: {count} boxes, {roads} on the road, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
