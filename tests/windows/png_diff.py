#!/usr/bin/env python3
"""Compares two screenshots of the same size and reports how far they differ.

    tests/windows/png_diff.py A.png B.png

Prints the share of pixels that differ at all, the share that differ by more
than 32 in some channel (what an eye notices), the largest difference and the
mean difference per channel, and the bounding box of the noticeable
differences. Exit status 0 when both files were read (the figures are for
people; the game's tests do not assert on pixels), 1 when one cannot be read or
the sizes differ. Reads the 8-bit, non-interlaced RGB and RGBA files the game
writes, with the standard library only.
"""
import struct
import sys
import zlib


def read_png(name):
    with open(name, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{name}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{name}: only 8-bit RGB or RGBA, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            upleft = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upleft)) & 255
        rows.append(bytes(line))
        prev = line
    # Every pixel as RGB (an opaque screenshot's alpha says nothing).
    pixels = [bytes(r[i:i + 3]) for r in rows for i in range(0, stride, channels)]
    return width, height, pixels


def main(a, b):
    try:
        wa, ha, pa = read_png(a)
        wb, hb, pb = read_png(b)
    except (OSError, ValueError, TypeError, zlib.error) as e:
        print(f"png_diff: {e}")
        return 1
    if (wa, ha) != (wb, hb):
        print(f"png_diff: {a} is {wa} x {ha}, {b} is {wb} x {hb}")
        return 1
    differing = noticeable = largest = total = 0
    box = [wa, ha, -1, -1]
    for i, (x, y) in enumerate(zip(pa, pb)):
        if x == y:
            continue
        differing += 1
        d = max(abs(x[c] - y[c]) for c in range(3))
        total += sum(abs(x[c] - y[c]) for c in range(3))
        largest = max(largest, d)
        if d > 32:
            noticeable += 1
            px, py = i % wa, i // wa
            box = [min(box[0], px), min(box[1], py), max(box[2], px), max(box[3], py)]
    n = wa * ha
    print(f"{wa} x {ha}: {differing} pixels ({differing / n:.3%}) differ, {noticeable} by more than 32; "
          f"largest difference {largest}, mean {total / (3 * n):.3f} per channel")
    if noticeable:
        print(f"noticeable differences within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
