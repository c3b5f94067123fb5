"""Effects played by instruments: ice shimmer, star glissando, game over."""
import os

import render
from score import Score, pitch


def _render(score, path, work, seconds, fadeSeconds):
    """Renders a short score and cuts it at seconds, fading the ring-out."""
    stem = os.path.join(work, score.name.replace(" ", "_"))
    score.write(stem + ".mid")
    render.synth(stem + ".mid", stem + ".raw.wav", gain=0.6)
    render.run(["sox", stem + ".raw.wav"] + render.FLOAT + [path, "trim", "0", str(seconds),
               "fade", "t", "0", str(seconds), str(fadeSeconds)])


def ice(path, work):
    """Glassy shimmer: high celesta and crystal notes tumbling down a whole-tone
    scale, so it sounds cold and unresolved, over a soft bell."""
    score = Score("ice", bpm=120, bars=1, tailSeconds=2.0)
    celesta = score.part("celesta", 8, volume=110, pan=40, reverb=110, chorus=80)
    crystal = score.part("crystal", 98, volume=90, pan=88, reverb=120, chorus=100)
    bell = score.part("bell", 9, volume=80, pan=64, reverb=110)
    tones = [pitch("E7") - 2 * i for i in range(10)]
    for i, p in enumerate(tones):
        celesta.note(i * 0.09, 0.6, p, 92 - i * 3)
        crystal.note(0.045 + i * 0.09, 0.8, p - 12, 70 - i * 2)
    bell.chord(0.0, 1.2, [pitch("E6"), pitch("A#6")], 60)
    _render(score, path, work, seconds=1.5, fadeSeconds=0.6)


def glissando(path, work):
    """Star pick-up: a harp sweeps up two and a half octaves of D major and a
    glockenspiel sparkles at the top."""
    score = Score("glissando", bpm=120, bars=1, tailSeconds=2.0)
    harp = score.part("harp", 46, volume=120, pan=54, reverb=80)
    glock = score.part("glockenspiel", 9, volume=96, pan=78, reverb=100)
    scale = [0, 2, 4, 5, 7, 9, 11]
    base = pitch("D4")
    steps = 18
    for i in range(steps):
        p = base + 12 * (i // 7) + scale[i % 7]
        harp.note(i * 0.04, 1.2, p, 70 + i * 2)
    top = steps * 0.04
    glock.chord(top, 1.0, [pitch("D6"), pitch("F#6"), pitch("A6")], 84)
    glock.note(top + 0.12, 0.8, pitch("D7"), 70)
    _render(score, path, work, seconds=1.6, fadeSeconds=0.7)


def gameOver(path, work):
    """Game over: three falling notes in C minor, G - Eb - C, horns and low
    strings, with a timpani stroke under the last."""
    score = Score("game over", bpm=150, bars=2, tailSeconds=2.0)
    horns = score.part("horns", 60, volume=112, pan=54, reverb=70)
    trombone = score.part("trombone", 57, volume=96, pan=70, reverb=70)
    strings = score.part("strings", 48, volume=96, pan=80, reverb=70)
    timpani = score.part("timpani", 47, volume=110, pan=64, reverb=60)
    for beat, beats, name in ((0.0, 0.9, "G4"), (1.0, 0.9, "Eb4"), (2.0, 2.4, "C4")):
        horns.note(beat, beats, name, 96)
        trombone.note(beat, beats, pitch(name) - 12, 84)
        strings.note(beat, beats, pitch(name) - 12, 80)
    strings.note(2.0, 2.4, "G3", 70)
    timpani.note(2.0, 1.5, "C3", 110)
    _render(score, path, work, seconds=2.0, fadeSeconds=0.6)
