#!/usr/bin/python3
"""Every character the game can draw, for the browser build's font subsets.

    tools/web/font_text.py SOURCE-ROOT > font_text.txt

The game's own texts live in its sources (src/, the level map); players type
with the game's keyboards, whose keys are in src/ too. On top of those, whole
blocks that conversions and typed names can reach: ASCII and Latin-1 (names,
numbers), the full-width forms (the console's full-width conversion), kana and
CJK punctuation (the Japanese keyboard's letters, with room for a later key).
"""
import pathlib
import sys

BLOCKS = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1 (Spanish texts and names)
    (0x2026, 0x2026),  # the ellipsis
    (0x3000, 0x303F),  # CJK punctuation, the ideographic space
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0xFF00, 0xFFEF),  # full-width and half-width forms
]


def source_files(root):
    for folder, patterns in (("src", ("*.cpp", "*.h")), ("assets", ("*.json",))):
        for pattern in patterns:
            yield from sorted((root / folder).rglob(pattern))


def game_characters(root):
    """The characters as one sorted string."""
    chars = set()
    for lo, hi in BLOCKS:
        chars.update(chr(c) for c in range(lo, hi + 1))
    for path in source_files(pathlib.Path(root)):
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    chars.discard("\ufeff")
    return "".join(sorted(chars))


if __name__ == "__main__":
    sys.stdout.write(game_characters(sys.argv[1] if len(sys.argv) > 1 else ".") + "\n")
