"""One palette for every picture of Quillmarsh.

Every scene, button and sprite takes its colours from here, so that the
journal, the story pictures and the hunt read as the work of one hand.
Colours are "#rrggbb" strings usable both in SVG and by PIL.
"""

# Ink and paper of the journal.
INK = "#241a26"          # outlines on every flat shape
INK_SOFT = "#4a3a44"
PARCHMENT = "#f1e3c2"
PARCHMENT_DEEP = "#d9c08f"
ROAD_RED = "#b3262e"

# Washes of the land.
SAGE = "#8fa87a"
MOSS = "#5f7a3a"
FOREST = "#2f4a2c"
SLATE = "#5b6478"
VIOLET = "#6a5a8e"
TEAL = "#2f7f86"
TUNDRA = "#dfe9f2"

# Evening light: skies go from dusk rose through violet to night navy.
DUSK_GOLD = "#f2b85e"
DUSK_ROSE = "#d9776b"
DUSK_VIOLET = "#6b4a7e"
NIGHT = "#1b1d3d"
NIGHT_DEEP = "#0e0f24"
MOONLIGHT = "#eef0f8"
EMBER = "#ff9a3c"
FIRE = "#ffd25e"

# The console and its buttons.
NAVY = "#141c3a"
NAVY_LIGHT = "#26336a"
BUTTON_RED = "#c0303a"
BUTTON_GOLD = "#d9a840"
WHITE = "#ffffff"

# Creatures.
GOBLIN = "#6f8f3a"
GOBLIN_DARK = "#3d5220"
STRANGER = "#3b1f5c"      # the hooded stranger's deep purple
STRANGER_DARK = "#1f0f33"

# Wood and stone used in buildings.
WOOD = "#7a4f2e"
WOOD_DARK = "#4a2e1a"
WOOD_LIGHT = "#a87446"
STONE = "#8a8494"
STONE_DARK = "#4f4a5a"
UNICORN_WHITE = "#f7f5ff"
UNICORN_SHADE = "#c9c6dc"
HORN_GOLD = "#f0c85a"


class Heroine:
    """The fixed look of one heroine: the same person on every picture.

    `main` is her signature colour, `accent` the second one; `prop` names the
    object she carries (drawn by heroines.py)."""

    def __init__(self, key, name, skin, hair, hair_style, main, main_dark,
                 accent, prop, eyes):
        self.key = key
        self.name = name
        self.skin = skin
        self.hair = hair
        self.hair_style = hair_style
        self.main = main
        self.main_dark = main_dark
        self.accent = accent
        self.prop = prop
        self.eyes = eyes


# The party in the order of the game's `characters` list.
IRIS = Heroine("iris", "Iris", skin="#f3d6c2", hair="#dfe3ee", hair_style="long",
               main="#1f2d63", main_dark="#111a3d", accent="#c9d1e2",
               prop="moons", eyes="#3b4c9a")
ROSE = Heroine("rose", "Rose", skin="#f0cdb0", hair="#e7b64a", hair_style="braid",
               main="#c4507a", main_dark="#8a2f55", accent="#e8b84a",
               prop="harp", eyes="#7a4a2a")
LILY = Heroine("lily", "Lily", skin="#d9a987", hair="#3a2624", hair_style="ponytail",
               main="#a31a2e", main_dark="#6a0f1c", accent="#a7b0be",
               prop="blade", eyes="#4a2a1a")
LILAC = Heroine("lilac", "Lilac", skin="#eed2b4", hair="#b89be0", hair_style="wild",
                main="#5f7a3a", main_dark="#3b5222", accent="#c8b0ec",
                prop="staff", eyes="#4e7a2e")
VIERA = Heroine("viera", "Viera", skin="#b07a56", hair="#2e1d18", hair_style="veil",
                main="#f4f1ea", main_dark="#c9d3de", accent="#7fb8e6",
                prop="sun", eyes="#3a2418")

PARTY = [IRIS, ROSE, LILY, LILAC, VIERA]
