#!/usr/bin/python3
"""Stages what the browser build packs into its data file.

    tools/web/stage_data.py SOURCE-ROOT CONSOLE-FONT SYSTEM-FONT OUT-DIR

OUT-DIR/resources is the desktop build's resource folder (assets/ and
fonts/ume-tgc5.ttf) and OUT-DIR/system-font.ttf the system font, each font cut
down to the characters the game can draw (font_text.py): the whole console
font is 4 MB, its subset a fraction of that. Glyph shapes, metrics and hinting
are kept, so kept characters draw exactly as on the desktop. Writes
OUT-DIR/stamp last, so a half-staged folder is never taken for a finished one.
"""
import logging
import pathlib
import shutil
import sys

from fontTools import subset

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from font_text import game_characters  # noqa: E402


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


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are not drawn
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, console_font, system_font, out = (pathlib.Path(a) for a in sys.argv[1:])
    (out / "stamp").unlink(missing_ok=True)
    shutil.rmtree(out / "resources", ignore_errors=True)
    shutil.copytree(root / "assets", out / "resources")
    text = game_characters(root)
    subset_font(console_font, out / "resources" / "fonts" / "ume-tgc5.ttf", text)
    subset_font(system_font, out / "system-font.ttf", text)
    (out / "stamp").write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
