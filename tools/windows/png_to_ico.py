#!/usr/bin/env python3
"""Wraps PNG images in a Windows icon file, each PNG as one entry, unchanged.

    tools/windows/png_to_ico.py OUT.ico IN.png [IN.png ...]

Windows reads PNG-compressed icon entries (up to 256 x 256) and takes the
nearest size it has for each place it shows the icon.
"""
import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"png_to_ico: {name} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if width > 256 or height > 256:
        sys.exit(f"png_to_ico: {name} is {width} x {height}; an icon entry is at most 256 x 256")
    return width, height


def main(out, inputs):
    images = []
    for name in inputs:
        with open(name, "rb") as f:
            data = f.read()
        images.append((png_size(data, name), data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, payload = b"", b""
    for (width, height), data in images:
        # 0 stands for 256; 32 bits per pixel; no palette.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        payload += data
    with open(out, "wb") as f:
        f.write(header + entries + payload)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
