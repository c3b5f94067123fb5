#!/usr/bin/env python3
"""Compares two screenshots of the same size and reports how far they differ.

    /usr/bin/python3 tests/windows/png_diff.py [--max-share PERCENT] [--max-difference N] A.png B.png

Prints the share of pixels that differ at all, the share that differ by more
than 32 in some channel (what an eye notices), the largest difference and the
mean difference per channel, and the bounding box of the noticeable
differences. Exit status 0 when both files were read and are within the
bounds given (at most PERCENT % of the pixels differ, none by more than N in a
channel), 1 when one cannot be read or the sizes differ, 2 when they are out
of bounds. Needs PIL (Debian's python3-pil).
"""
import argparse
import sys

from PIL import Image, ImageChops, ImageStat


def worst_channel(difference):
    """Each pixel's largest difference over its three channels."""
    r, g, b = difference.split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b)


def compare(a, b):
    """The figures of the difference, or an error text."""
    try:
        # Every pixel as RGB (an opaque screenshot's alpha says nothing).
        pa, pb = (Image.open(name).convert("RGB") for name in (a, b))
    except OSError as e:
        return None, f"png_diff: {e}"
    if pa.size != pb.size:
        return None, f"png_diff: {a} is {pa.size[0]} x {pa.size[1]}, {b} is {pb.size[0]} x {pb.size[1]}"
    difference = ImageChops.difference(pa, pb)
    worst = worst_channel(difference)
    counts = worst.histogram()
    n = pa.size[0] * pa.size[1]
    box = worst.point(lambda v: 255 if v > 32 else 0).getbbox()
    return {
        "size": pa.size,
        "share": (n - counts[0]) / n,
        "differing": n - counts[0],
        "noticeable": sum(counts[33:]),
        "largest": max(v for v in range(256) if counts[v]),
        "mean": sum(ImageStat.Stat(difference).mean) / 3,
        "box": box,
    }, None


def main(argv):
    parser = argparse.ArgumentParser(description="Compares two screenshots of the same size.")
    parser.add_argument("--max-share", type=float, help="the largest share of differing pixels, in percent")
    parser.add_argument("--max-difference", type=int, help="the largest difference allowed in a channel")
    parser.add_argument("a")
    parser.add_argument("b")
    args = parser.parse_args(argv)
    f, error = compare(args.a, args.b)
    if error:
        print(error)
        return 1
    w, h = f["size"]
    print(f"{w} x {h}: {f['differing']} pixels ({f['share']:.3%}) differ, {f['noticeable']} by more than 32; "
          f"largest difference {f['largest']}, mean {f['mean']:.3f} per channel")
    if f["box"]:
        box = f["box"]
        print(f"noticeable differences within x {box[0]}..{box[2] - 1}, y {box[1]}..{box[3] - 1}")
    over = []
    if args.max_share is not None and f["share"] * 100 > args.max_share:
        over.append(f"more than {args.max_share} % of the pixels differ")
    if args.max_difference is not None and f["largest"] > args.max_difference:
        over.append(f"a channel differs by more than {args.max_difference}")
    if over:
        print("out of bounds: " + "; ".join(over))
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
