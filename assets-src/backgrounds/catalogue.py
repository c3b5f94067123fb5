"""Every background picture this project draws, by its file name.

Each entry is (drawing function, options); the function returns the finished
Canvas at the size the game draws the picture. Options: "lift", a gamma that
opens up the shadows of pictures shown under the console's half-black frame
(night scenes need more), and the save options of Canvas.save.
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
    "Tavern-of-a-Thousand-Tales": (prologue.tavern_of_a_thousand_tales, {"lift": 0.8}),
    "you": (prologue.you, {"lift": 0.72}),
    "nighhtshade": (prologue.nightshade, {"lift": 0.82}),
    "fiveHeroinesAtTable": (prologue.five_heroines_at_table, {"lift": 0.8}),
    "adventurer1": (heroines.adventurer1, {"lift": 0.72}),
    "adventurer2": (heroines.adventurer2, {"lift": 0.78}),
    "adventurer3": (heroines.adventurer3, {"lift": 0.75}),
    "adventurer4": (heroines.adventurer4, {"lift": 0.92}),
    # the town (the shop 1400 x 800, the stable 1000 x 800)
    "human-shop": (town.human_shop, {"lift": 0.85}),
    "unicorn-stable": (town.unicorn_stable, {"lift": 0.82}),
    # landmarks, battles and endings (1000 x 800)
    "Maelstrom-Peak": (places.maelstrom_peak, {"lift": 0.78}),
    "Evermist-Hills": (places.evermist_hills, {"lift": 0.88}),
    "Enchanted-Spires": (places.enchanted_spires, {"lift": 0.75}),
    "frozen-tundra": (places.frozen_tundra, {"lift": 0.9}),
    "Angry-Goblin1": (road.angry_goblin1, {"lift": 0.8}),
    "Angry-Goblin2": (road.angry_goblin2, {"lift": 0.85}),
    "Angry-Goblin3": (road.angry_goblin3, {"lift": 0.72}),
    "crown-of-eternity": (road.crown_of_eternity, {"lift": 0.95}),
    "altEnding": (road.alt_ending, {"lift": 0.92}),
}
