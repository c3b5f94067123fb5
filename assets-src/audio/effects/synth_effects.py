"""The game's sound effects, by runtime file name. Each maker writes a WAV."""
from effects import creature_death, fireball, note_effects

EFFECTS = {
    "fuego.mp3": fireball.make,
    "Ice.mp3": note_effects.ice,
    "Dead.mp3": creature_death.make,
    "glissando.mp3": note_effects.glissando,
    "Gameover.mp3": note_effects.gameOver,
}
