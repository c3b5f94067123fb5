#!/usr/bin/python3
"""Stages what the browser build packs into its data file.

    tools/web/stage_data.py SOURCE-ROOT CONSOLE-FONT SYSTEM-FONT OUT-DIR

OUT-DIR/resources is the desktop build's resource folder (assets/ and
fonts/ume-tgc5.ttf) and OUT-DIR/system-font.ttf the system font, with two
changes that keep the page's download under 15 MB:
- each font is cut down to the characters the game can draw (font_text.py):
  the console font is 4 MB whole, under 200 KB cut. Glyph shapes, metrics and
  hinting are kept, so the kept characters draw exactly as on the desktop;
- every MP3 is re-encoded at 64 kbit/s (Debian's lame), which halves the music.
A file is redone only when its source or this script is newer, so a rebuild
after a code change costs a font cut, not the music. Writes OUT-DIR/stamp last.
"""
import logging
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from font_text import game_characters  # noqa: E402

MP3_KBPS = 64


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


def stage_assets(assets, out):
    wanted = set()
    for source in sorted(p for p in assets.rglob("*") if p.is_file()):
        target = out / source.relative_to(assets)
        wanted.add(target)
        if not stale(source, target):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "--mp3input", "-b", str(MP3_KBPS), str(source), str(target)],
                           check=True)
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
