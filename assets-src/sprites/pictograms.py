"""White pictograms for the buttons, in a 200 x 200 design box.

Each function takes a colour set and returns SVG. Drawing the same function
with SHADOW colours, offset, gives the drop shadow under the white shape.
"""

from colours import (BUTTON_RED, EMBER, FIRE, HORN_GOLD, NAVY, WOOD,
                     WOOD_LIGHT)

LIGHT = {"fg": "#ffffff", "cut": NAVY, "red": "#e0303c", "blue": "#3a8ef0",
         "gold": HORN_GOLD, "flame": EMBER, "flame2": FIRE, "wood": WOOD_LIGHT,
         "lilac": "#c8b0ec"}
SHADOW = {k: "#03050f" for k in LIGHT}


def tent(c):
    return (
        # crescent moon and stars: the night of the camp
        # (kept no higher than the tent poles: the button's picture box is short)
        f'<path d="M46 36 A20 20 0 1 0 68 68 A16 16 0 1 1 46 36 Z" fill="{c["gold"]}"/>'
        f'<path d="M150 48 l3 8 8 3 -8 3 -3 8 -3 -8 -8 -3 8 -3 Z" fill="{c["fg"]}"/>'
        f'<path d="M124 36 l2 5 5 2 -5 2 -2 5 -2 -5 -5 -2 5 -2 Z" fill="{c["fg"]}"/>'
        # tent with an open door flap
        f'<path d="M92 46 L30 152 H154 Z" fill="{c["fg"]}" stroke="{c["fg"]}" '
        f'stroke-width="8" stroke-linejoin="round"/>'
        f'<path d="M92 46 L84 34 M92 46 L100 34" stroke="{c["fg"]}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<path d="M92 78 L70 152 H112 Z" fill="{c["cut"]}"/>'
        f'<path d="M92 78 L112 152 L124 152 Z" fill="{c["fg"]}" opacity="0.75"/>'
        # the camp fire beside it
        f'<path d="M160 152 C146 140 150 126 160 112 C162 124 172 128 170 140 '
        f'C169 147 166 150 160 152 Z" fill="{c["flame"]}"/>'
        f'<path d="M160 150 C154 144 156 136 160 128 C163 136 167 140 164 147 Z" '
        f'fill="{c["flame2"]}"/>'
        f'<path d="M144 158 L176 150 M144 150 L176 158" stroke="{c["wood"]}" '
        f'stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M22 160 H180" stroke="{c["fg"]}" stroke-width="6" stroke-linecap="round"/>')


def harp_and_unicorn(c):
    strings = "".join(
        f'<path d="M{x} {top} V{bottom}" stroke="{c["fg"]}" stroke-width="3"/>'
        for x, top, bottom in ((50, 52, 146), (60, 50, 131), (70, 54, 116),
                               (80, 62, 101), (90, 70, 86)))
    return (
        # harp: pillar, curved neck, sound box
        strings +
        f'<path d="M38 166 V58" stroke="{c["fg"]}" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M36 60 Q60 32 80 58 Q90 72 102 66" fill="none" stroke="{c["fg"]}" '
        f'stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M102 66 L42 162" stroke="{c["fg"]}" stroke-width="15" stroke-linecap="round"/>'
        # unicorn head turned towards the music
        f'<path d="M134 176 C134 158 138 142 144 132 C136 130 126 130 116 130 '
        f'C106 130 99 124 102 115 L128 80 C132 74 138 70 146 68 L150 50 L160 66 '
        f'C174 76 184 98 186 126 L188 176 Z" fill="{c["fg"]}"/>'
        f'<path d="M154 60 C172 62 188 86 192 114 C194 134 190 152 194 172 L182 176 '
        f'C180 150 184 128 178 108 C172 88 162 76 150 72 Z" fill="{c["lilac"]}"/>'
        f'<path d="M134 75 L146 70 L120 28 Z" fill="{c["gold"]}"/>'
        f'<circle cx="134" cy="92" r="5" fill="{c["cut"]}"/>'
        f'<circle cx="110" cy="118" r="2.5" fill="{c["cut"]}"/>'
        # a note drifting from the strings
        f'<path d="M96 50 V32 L110 28 V46" fill="none" stroke="{c["fg"]}" stroke-width="4"/>'
        f'<ellipse cx="92" cy="51" rx="6" ry="4.5" fill="{c["fg"]}"/>'
        f'<ellipse cx="106" cy="47" rx="6" ry="4.5" fill="{c["fg"]}"/>')


def _link(cx, cy, angle, broken, c):
    half, r = 18, 17
    if broken:
        d = (f'M{cx + half - 2} {cy - r} H{cx - half} A{r} {r} 0 0 0 {cx - half} {cy + r} '
             f'H{cx + half - 2}')
    else:
        d = (f'M{cx - half} {cy - r} H{cx + half} A{r} {r} 0 0 1 {cx + half} {cy + r} '
             f'H{cx - half} A{r} {r} 0 0 1 {cx - half} {cy - r} Z')
    return (f'<path d="{d}" transform="rotate({angle} {cx} {cy})" fill="none" '
            f'stroke="{c["fg"]}" stroke-width="12" stroke-linecap="round"/>')


def broken_chain(c):
    # Laid at a shallow slant rather than corner to corner, so it fills the
    # wide, short picture box under the label band.
    return (
        '<g transform="rotate(15 100 100)">' +
        _link(46, 154, -45, False, c) + _link(78, 122, -45, True, c) +
        _link(122, 78, 135, True, c) + _link(154, 46, 135, False, c) +
        # the snap: a gold burst between the broken ends
        f'<path d="M100 68 L106 92 L130 86 L110 100 L130 114 L106 108 L100 132 '
        f'L94 108 L70 114 L90 100 L70 86 L94 92 Z" fill="{c["gold"]}"/>'
        f'<circle cx="100" cy="100" r="6" fill="{c["fg"]}"/></g>')


def flask(liquid):
    def draw(c):
        fill = c[liquid]
        return (
            f'<clipPath id="liq{liquid}"><circle cx="100" cy="128" r="42"/></clipPath>'
            # a short neck: the button's picture box is wide and short
            f'<rect x="88" y="44" width="24" height="20" rx="4" fill="{c["wood"]}"/>'
            f'<rect x="78" y="62" width="44" height="12" rx="5" fill="{c["fg"]}"/>'
            f'<path d="M86 74 V90 A48 48 0 1 0 114 90 V74 Z" fill="{c["fg"]}"/>'
            f'<circle cx="100" cy="128" r="42" fill="{c["cut"]}"/>'
            f'<g clip-path="url(#liq{liquid})">'
            f'<path d="M50 118 Q75 108 100 118 Q125 128 150 118 V180 H50 Z" fill="{fill}"/>'
            f'</g>'
            f'<path d="M70 110 A34 34 0 0 1 92 92" fill="none" stroke="{c["fg"]}" '
            f'stroke-width="7" stroke-linecap="round" opacity="0.9"/>'
            f'<path d="M94 76 V88" stroke="{c["cut"]}" stroke-width="4" opacity="0.5"/>')
    return draw


def hp_mark(c):
    return (f'<path d="M100 162 C70 142 76 120 90 120 C96 120 100 126 100 130 '
            f'C100 126 104 120 110 120 C124 120 130 142 100 162 Z" fill="{c["fg"]}"/>')


def mp_mark(c):
    return (f'<path d="M100 118 L106 134 L122 140 L106 146 L100 162 L94 146 L78 140 '
            f'L94 134 Z" fill="{c["fg"]}"/>')


def potion(liquid, mark):
    body = flask(liquid)
    return lambda c: body(c) + mark(c)


def scroll(c):
    lines = "".join(
        f'<path d="M66 {y} H{134 - (i % 2) * 22}" stroke="{c["cut"]}" stroke-width="7" '
        f'stroke-linecap="round"/>' for i, y in enumerate((74, 96, 118, 140)))
    return (
        f'<rect x="50" y="44" width="100" height="118" rx="6" fill="{c["fg"]}"/>'
        f'<rect x="38" y="30" width="124" height="24" rx="12" fill="{c["fg"]}" '
        f'stroke="{c["cut"]}" stroke-width="4"/>'
        f'<rect x="38" y="152" width="124" height="24" rx="12" fill="{c["fg"]}" '
        f'stroke="{c["cut"]}" stroke-width="4"/>' + lines +
        f'<circle cx="130" cy="140" r="10" fill="{c["red"]}"/>')


def arrow_up(c):
    return (f'<path d="M100 26 L166 98 H124 V170 H76 V98 H34 Z" fill="{c["fg"]}" '
            f'stroke="{c["fg"]}" stroke-width="8" stroke-linejoin="round"/>')


def flame(c):
    return (
        f'<path d="M100 24 C108 58 150 78 150 124 C150 156 128 176 100 176 '
        f'C72 176 50 156 50 124 C50 98 64 86 72 68 C80 84 84 92 90 96 '
        f'C92 70 94 46 100 24 Z" fill="{c["fg"]}"/>'
        f'<path d="M100 84 C106 108 128 120 128 142 C128 160 116 168 100 168 '
        f'C84 168 72 160 72 142 C72 126 84 118 88 106 C92 116 96 120 98 122 '
        f'C98 108 98 96 100 84 Z" fill="{c["flame"]}"/>'
        f'<path d="M100 122 C104 136 114 142 114 152 C114 160 108 164 100 164 '
        f'C92 164 86 160 86 152 C86 142 96 136 100 122 Z" fill="{c["flame2"]}"/>')


def ok_letters(c):
    """'OK' as strokes (no font needed), in a 200 x 100 design box."""
    return (f'<ellipse cx="74" cy="50" rx="21" ry="25" fill="none" stroke="{c["fg"]}" '
            f'stroke-width="12"/>'
            f'<path d="M118 24 V76 M150 24 L122 54 M130 46 L152 76" fill="none" '
            f'stroke="{c["fg"]}" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
