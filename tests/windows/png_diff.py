#!/usr/bin/env python3
"""Compares two screenshots of the same size and reports how far they differ.

    /usr/bin/python3 tests/windows/png_diff.py A.png B.png

Prints the share of pixels that differ at all, the share that differ by more
than 32 in some channel (what an eye notices), the largest difference and the
mean difference per channel, and the bounding box of the noticeable
differences. Exit status 0 when both files were read (the figures are for
people; the game's tests do not assert on pixels), 1 when one cannot be read or
the sizes differ. Needs PIL (Debian's python3-pil).
"""
import sys

from PIL import Image, ImageChops, ImageStat


def worst_channel(difference):
    """Each pixel's largest difference over its three channels."""
    r, g, b = difference.split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b)


def main(a, b):
    try:
        # Every pixel as RGB (an opaque screenshot's alpha says nothing).
        pa, pb = (Image.open(name).convert("RGB") for name in (a, b))
    except OSError as e:
        print(f"png_diff: {e}")
        return 1
    if pa.size != pb.size:
        print(f"png_diff: {a} is {pa.size[0]} x {pa.size[1]}, {b} is {pb.size[0]} x {pb.size[1]}")
        return 1
    w, h = pa.size
    n = w * h
    difference = ImageChops.difference(pa, pb)
    worst = worst_channel(difference)
    counts = worst.histogram()
    differing, noticeable = n - counts[0], sum(counts[33:])
    largest = max(v for v in range(256) if counts[v])
    mean = sum(ImageStat.Stat(difference).mean) / 3
    print(f"{w} x {h}: {differing} pixels ({differing / n:.3%}) differ, {noticeable} by more than 32; "
          f"largest difference {largest}, mean {mean:.3f} per channel")
    box = worst.point(lambda v: 255 if v > 32 else 0).getbbox()
    if box:
        print(f"noticeable differences within x {box[0]}..{box[2] - 1}, y {box[1]}..{box[3] - 1}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
