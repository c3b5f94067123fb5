"""The mage of the hunt: the main heroine in her travelling cloak.

Silver hair, midnight-blue cloak with a silver collar and moon clasp, a staff
with a pale gem. Light comes from the top left (W/L highlights on the left,
h/c shades on the right). Each facing has two walking frames that differ in
the feet, the hem and the free arm, so alternating them reads as steps.
"""

from colours import (IRIS_ACCENT, IRIS_CLOAK, IRIS_CLOAK_DARK, IRIS_EYES,
                     IRIS_HAIR, IRIS_SKIN, INK_DEEP, MOONLIGHT, WOOD, rgba)
from pixel_grid import mirrored, parse

KEY = {
    "K": rgba(INK_DEEP),
    "W": rgba("#ffffff"),          # hair highlight
    "H": rgba(IRIS_HAIR),
    "h": rgba("#9ea6c0"),          # hair in shade
    "S": rgba(IRIS_SKIN),
    "s": rgba("#d8a890"),
    "E": rgba(IRIS_EYES),
    "C": rgba(IRIS_CLOAK),
    "c": rgba(IRIS_CLOAK_DARK),
    "L": rgba("#3a4f9e"),          # cloak catching the light
    "A": rgba(IRIS_ACCENT),        # silver trim
    "M": rgba(MOONLIGHT),          # moon clasp
    "B": rgba("#6a4656"),          # boots
    "T": rgba(WOOD),               # staff
    "G": rgba("#a8e4ff"),          # staff gem
    "Z": rgba("#ffe27a"),          # dizzy stars over the collapsed mage
}

_FORWARD_TOP = parse("""
.KK.............
KGGK.KKKKKK.....
KGGKKWHHHHHK....
.KTKWHWHHHHhK...
.KTKHHHHHHHhK...
.KTKHSESSESHK...
.KTKHSSSSSShK...
.KTKHhSSsShhK...
.KTKhLACCACcK...
.KSKLCCAMCCcK...
""")

FORWARD = _FORWARD_TOP + parse("""
.KTKLCCCACCcSK..
.KTKLCCCACCCcK..
.KTKLLCCACCCcK..
.KTKKKKKKKKKKK..
.KTK.KBBKBBK....
.KKK.KKKKKKK....
""")

FORWARD_WALK1 = _FORWARD_TOP + parse("""
.KTKLCCCACCcKK..
.KTKLCCCACCcSK..
.KTKLLCCACCCcK..
.KTKKKKKKKKKKKK.
.KTK.KBBKKKK....
.KKK.KKKK.......
""")

FORWARD_WALK2 = _FORWARD_TOP + parse("""
.KTKLCCCACCcSK..
.KTKLCCCACCCcK..
.KTKLLCCACCCcK..
.KTKKKKKKKKKKK..
.KTK.KKKKBBK....
.KKK....KKKK....
""")

_BACK_TOP = parse("""
.............KK.
.....KKKKKK.KGGK
....KWHHHHHKKGGK
...KWHHHHHHhKTK.
...KHHHHHHHhKTK.
...KHWHHHHHhKTK.
...KHHHHHHHhKTK.
...KHHHHHHhhKTK.
..KLHHHHHHhhKTK.
..KLCHHHHHhcKSK.
""")

BACK_WALK1 = _BACK_TOP + parse("""
.KSLCCHHHhCcKTK.
.KKLCCCHhCCcKTK.
..KLLCCCCCCcKTK.
.KKKKKKKKKKKKTK.
....KBBKKKK.KTK.
....KKKK....KKK.
""")

BACK_WALK2 = _BACK_TOP + parse("""
.KKLCCHHHhCcKTK.
.KSLCCCHhCCcKTK.
..KLLCCCCCCcKTK.
..KKKKKKKKKKKTK.
....KKKKBBK.KTK.
.......KKKK.KKK.
""")

_RIGHT_TOP = parse("""
...........KK...
.....KKKKKKGGK..
....KWHHHHKGGK..
...KWHWHHHHKTK..
...KHHHHHHHKTK..
...KHHHHSHSKTK..
...KHHhSSESSKK..
...KHHhSSSsKTK..
..KHHhhKACKKTK..
..KHhLCCCCCSSK..
""")

RIGHT_WALK1 = _RIGHT_TOP + parse("""
..KhLCCCCCCKTK..
..KLCCCCCCCKTK..
.KLCCCCCCCcKTK..
.KKKKKKKKKKKTK..
..KBBK..KBBKTK..
..KKKK..KKKKKK..
""")

RIGHT_WALK2 = _RIGHT_TOP + parse("""
..KhLCCCCCCKTK..
..KLCCCCCCcKTK..
..KLCCCCCCcKTK..
..KKKKKKKKKKTK..
....KBBBBK.KTK..
....KKKKKK.KKK..
""")

RIGHT_COLLAPSED = parse("""
................
................
................
...........Z....
.........Z...Z..
...........Z....
................
.........KKKKK..
.KKKKKKKKWHHHHK.
KBKLLCCAKHHSSSHK
KBKCCCCMKHSKSSHK
KBKCCCCAKHSSSsHK
KKKcCCCCCKHHHHK.
.KKKKKKKKKKKKK..
..KTTTTTTTTKGGK.
..KKKKKKKKKKKKK.
""")

LEFT_WALK1 = mirrored(RIGHT_WALK1)
LEFT_WALK2 = mirrored(RIGHT_WALK2)
LEFT_COLLAPSED = mirrored(RIGHT_COLLAPSED)

# File name -> grid. The odd spellings are the game's own file names.
SPRITES = {
    "img/mageFacingForward.png": FORWARD,
    "img/mageFacingForwardWalk1.png": FORWARD_WALK1,
    "img/mageFacingForwardWalk2.png": FORWARD_WALK2,
    "img/mageFacingbackwardWalk1.png": BACK_WALK1,
    "img/mageFacingbackwardWalk2.png": BACK_WALK2,
    "img/mageFacingRightWalk1.png": RIGHT_WALK1,
    "img/mageFacingRightWalk2.png": RIGHT_WALK2,
    "img/mageFacingLeftWalk1.png": LEFT_WALK1,
    "img/mageFacingLefttWalk2.png": LEFT_WALK2,
    "img/mageFacingRightCollapsed.png": RIGHT_COLLAPSED,
    "img/mageFacingLeftCollapsed.png": LEFT_COLLAPSED,
}
