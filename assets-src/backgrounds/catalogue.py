"""Every background picture this project draws, by its file name.

Each entry is (drawing function, save options); the function returns the
finished Canvas at the size the game draws the picture.
"""
import scenes_front as front
import scenes_heroines as heroines
import scenes_places as places
import scenes_prologue as prologue
import scenes_road as road
import scenes_town as town

PICTURES = {
    # front end and game over (1400 x 800, the lettering 1000 x 800)
    "Quillmarsh-Intro-screen": (front.intro_screen, {}),
    "defeat": (front.defeat, {}),
    "GameOver": (front.game_over, {"keep_alpha": True}),
    # the prologue (the tavern 1400 x 800, the rest 1000 x 800)
    "Tavern-of-a-Thousand-Tales": (prologue.tavern_of_a_thousand_tales, {}),
    "you": (prologue.you, {}),
    "nighhtshade": (prologue.nightshade, {}),
    "fiveHeroinesAtTable": (prologue.five_heroines_at_table, {}),
    "adventurer1": (heroines.adventurer1, {}),
    "adventurer2": (heroines.adventurer2, {}),
    "adventurer3": (heroines.adventurer3, {}),
    "adventurer4": (heroines.adventurer4, {}),
    # the town (the shop 1400 x 800, the stable 1000 x 800)
    "human-shop": (town.human_shop, {}),
    "unicorn-stable": (town.unicorn_stable, {}),
    # landmarks, battles and endings (1000 x 800)
    "Maelstrom-Peak": (places.maelstrom_peak, {}),
    "Evermist-Hills": (places.evermist_hills, {}),
    "Enchanted-Spires": (places.enchanted_spires, {}),
    "frozen-tundra": (places.frozen_tundra, {}),
    "Angry-Goblin1": (road.angry_goblin1, {}),
    "Angry-Goblin2": (road.angry_goblin2, {}),
    "Angry-Goblin3": (road.angry_goblin3, {}),
    "crown-of-eternity": (road.crown_of_eternity, {}),
    "altEnding": (road.alt_ending, {}),
}
