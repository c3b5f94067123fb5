#!/usr/bin/python3
"""Regenerates every background picture (all but the journey map).

    /usr/bin/python3 tools/make_backgrounds.py [NAME ...]

With no names it draws them all into assets/backgrounds/<name>.png; names
(without ".png") limit the run to those pictures. The drawings themselves
live in assets-src/backgrounds/, the shared colours in assets-src/images/.
"""
import multiprocessing
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(ROOT, "assets-src", "backgrounds"), os.path.join(ROOT, "assets-src", "images")]

from catalogue import PICTURES  # noqa: E402


def render(name):
    draw, options = PICTURES[name]
    options = dict(options)
    path = os.path.join(ROOT, "assets", "backgrounds", name + ".png")
    canvas = draw()
    if "lift" in options:
        canvas.lift(options.pop("lift"))
    canvas.save(path, **options)
    return f"{path} {os.path.getsize(path) // 1024} KB"


def main(names):
    os.makedirs(os.path.join(ROOT, "assets", "backgrounds"), exist_ok=True)
    unknown = [n for n in names if n not in PICTURES]
    if unknown:
        sys.exit("unknown picture(s): " + ", ".join(unknown))
    # the pictures are independent, so they are painted side by side
    with multiprocessing.Pool() as pool:
        for line in pool.imap(render, names or sorted(PICTURES)):
            print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
