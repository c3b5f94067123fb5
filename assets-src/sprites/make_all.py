"""Regenerates every image under assets/img and assets/animations.

Usage: /usr/bin/python3 make_all.py OUTPUT_DIR   (normally <repo>/assets)
"""

import sys

import arc
import blocks
import buttons
import caravan
import go_hunting
import make_pixel_sprites


def main(out_dir):
    written = []
    for module in (make_pixel_sprites, buttons, go_hunting, arc, blocks, caravan):
        written += list(module.write_all(out_dir))
    for path in written:
        print(path)
    print(f"{len(written)} images written under {out_dir}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
