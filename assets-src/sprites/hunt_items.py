"""Things on the hunting board: the thorn bush, the star and the two shots.

The bush fills almost its whole square: it is the wall of the board and its
image size is its contact box. The fireball is round, so it reads the same
whichever way it flies.
"""

from colours import INK_DEEP, rgba
from pixel_grid import parse

BUSH = parse("""
....KKK..KKK....
..KKGGGKKGLGKK..
.KGLLGGKGLLGGGK.
.KGLLGRGGLGGDGK.
KGLLGGGGGGGRDGDK
KGLGGDGGLLGGGDDK
.KGGDDGLLGGGDDK.
KGRGDGLLGGDDRDDK
KGGGGGGGGDGDDDDK
.KGLGGDGGGDGDDK.
KGLLGGGDGRDDDDDK
KGGGRGDDGDDGDDDK
.KGGDDDGDDDDDDK.
..KDDKDDDKDDDK..
...KKBKKKKBKK...
.....KK..KK.....
""")

BUSH_KEY = {
    "K": rgba("#0f1a0c"),
    "L": rgba("#8fc25a"),
    "G": rgba("#4f8a32"),
    "D": rgba("#2b5220"),
    "R": rgba("#d8344a"),       # thorn berries
    "B": rgba("#4a2e1a"),
}

STAR = parse("""
................
.......KK.......
......KYYK......
......KWYK......
.....KWYYOK.....
.KKKKKWYYYOKKKK.
.KWWWYYYYYYYOOK.
..KWYYYYYYYYOK..
...KYYYYYYYOK...
....KYYYYYYK....
....KYYYYYOK....
...KYYYOOYYOK...
...KYYOKKOYOK...
..KYOKK..KKOOK..
..KKK......KKK..
................
""")

STAR_KEY = {
    "K": rgba("#3a2208"),
    "W": rgba("#fffbe0"),
    "Y": rgba("#ffd23c"),
    "O": rgba("#d98a1a"),
}

FIREBALL = parse("""
................
.....R....R.....
...R..RRRR..R...
....RROOOORR....
..RROOYYYYOORR..
...ROYYWWYYYOR..
.RROYYWWWYYYORR.
..ROYYWWYYYYOR..
..ROYYYYYYYYOR..
.RROYYYYYYYOORR.
...ROOYYYYOOR...
..RRROOOOOORRR..
....RRROORRR....
...R..RRRR..R...
.....R....R.....
................
""")

FIREBALL_KEY = {
    "R": rgba("#c8281e", 230),
    "O": rgba("#ff8a1e"),
    "Y": rgba("#ffd25e"),
    "W": rgba("#fffbe8"),
}

FREEZEBALL = parse("""
.......I........
....I..I..I.....
.....KKKKKK.....
..IKKWWPPBBKKI..
...KWWPPPPPBK...
..KWWPPIPPPBBK..
..KWPPPIPPPPBK..
IIKPIIIWIIIPBKII
..KPPPPIPPPPBK..
..KPPPPIPPPBBK..
...KPPPPPPBBK...
..IKKBBBBBBKKI..
.....KKKKKK.....
....I..I..I.....
.......I........
................
""")

FREEZEBALL_KEY = {
    "K": rgba("#173a6a"),
    "W": rgba("#ffffff"),
    "P": rgba("#9fdcff", 220),
    "B": rgba("#4f9ee0", 230),
    "I": rgba("#e8f8ff"),
}

SPRITES = {
    "img/bush.png": (BUSH, BUSH_KEY),
    "img/power-up.png": (STAR, STAR_KEY),
    "img/tmp-fireball.png": (FIREBALL, FIREBALL_KEY),
    "img/tmp-frezeball.png": (FREEZEBALL, FREEZEBALL_KEY),
}
