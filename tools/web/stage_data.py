#!/usr/bin/python3
"""Stages what the browser build packs into its data file.

    tools/web/stage_data.py SOURCE-ROOT CONSOLE-FONT SYSTEM-FONT OUT-DIR

OUT-DIR/resources is the desktop build's resource folder (assets/ and
fonts/ume-tgc5.ttf) and OUT-DIR/system-font.ttf the system font, with three
changes that keep a phone's first download under 7 MB. Every file keeps its
name, so the game asks for the same paths; SDL_image and SDL_mixer tell the
formats apart by their contents.
- each font is cut down to the characters the game can draw (font_text.py):
  the console font is 4 MB whole, under 200 KB cut. Glyph shapes, metrics and
  hinting are kept, so the kept characters draw exactly as on the desktop;
- every PNG becomes a WebP (PIL, Debian's libwebp): lossy at quality 90 for
  the opaque paintings (8 MB of PNG to 1.2 MB, a mean difference under 2 of
  255 per channel), lossless for pictures with transparency, whose edges a
  lossy coder would fray;
- every MP3 becomes Ogg Vorbis at quality -1, about 40 kbit/s (Debian's lame
  decodes, its oggenc encodes): 6 MB of music to 1.5 MB.
A file is redone only when its source or this script is newer, so a rebuild
after a code change costs a font cut, not the music. Writes OUT-DIR/stamp last.
"""
import logging
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset
from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from font_text import game_characters  # noqa: E402

WEBP_QUALITY = 90
VORBIS_QUALITY = "-1"


def subset_font(source, target, text):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    target.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(target), options)


RECIPE_TIME = pathlib.Path(__file__).stat().st_mtime


def stale(source, target):
    """Whether target must be redone: missing, or older than its source or this recipe."""
    return not target.exists() or target.stat().st_mtime < max(source.stat().st_mtime, RECIPE_TIME)


def to_webp(source, target):
    with Image.open(source) as image:
        transparent = "A" in image.getbands() or "transparency" in image.info
        if transparent:
            image.save(target, "WEBP", lossless=True, quality=100, method=6, exact=True)
        else:
            image.convert("RGB").save(target, "WEBP", quality=WEBP_QUALITY, method=6)


def to_vorbis(source, target):
    decoded = subprocess.run(["lame", "--quiet", "--decode", str(source), "-"], check=True,
                             stdout=subprocess.PIPE).stdout
    subprocess.run(["oggenc", "--quiet", "-q", VORBIS_QUALITY, "-o", str(target), "-"], input=decoded,
                   check=True)


def stage_assets(assets, out):
    wanted = set()
    for source in sorted(p for p in assets.rglob("*") if p.is_file()):
        target = out / source.relative_to(assets)
        wanted.add(target)
        if not stale(source, target):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".mp3":
            to_vorbis(source, target)
        elif source.suffix == ".png":
            to_webp(source, target)
        else:
            shutil.copyfile(source, target)
    wanted.add(out / "fonts" / "ume-tgc5.ttf")
    for old in [p for p in out.rglob("*") if p.is_file() and p not in wanted]:
        old.unlink()


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are not drawn
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, console_font, system_font, out = (pathlib.Path(a) for a in sys.argv[1:])
    (out / "stamp").unlink(missing_ok=True)
    stage_assets(root / "assets", out / "resources")
    text = game_characters(root)
    subset_font(console_font, out / "resources" / "fonts" / "ume-tgc5.ttf", text)
    subset_font(system_font, out / "system-font.ttf", text)
    (out / "stamp").write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
