"""Journey theme: a steady walking tune in G major, 110 bpm. Plucked guitar
and pizzicato strings keep the step, a hand drum and shaker the pace, and a
flute sings over it, trading phrases with an oboe so hours of travel do not
wear it out. Form: groove 4 | A 8 | B 8 | A' 8 | tail 4."""
from arrange import only, pad, progression
from score import bassNote, chordTones, Score

GROOVE = ["G", "C/G", "G", "D"]
A_BARS = ["G", "D/F#", "Em", "C", "G", "Am", "C D", "G"]
B_BARS = ["Em", "C", "G", "D", "Em", "C", "Am", "D"]
TAIL = ["C", "G/B", "Am7", "D"]

FLUTE_A = ("D5:1 G5:1 F#5:.5 G5:.5 A5:1 F#5:1.5 E5:.5 D5:2 "
           "E5:1 G5:1 B5:1 A5:.5 G5:.5 E5:3 r:1 "
           "D5:1 G5:1 A5:.5 B5:.5 C6:1 A5:1.5 G5:.5 E5:1 C5:1 "
           "E5:1 G5:1 F#5:1 A5:1 G5:3 r:1 ")
FLUTE_A2 = ("D5:1 G5:1 F#5:.5 G5:.5 A5:1 F#5:1.5 E5:.5 D5:2 "
            "E5:1 G5:1 B5:1 A5:.5 G5:.5 E5:2 G5:1 E5:1 "
            "D5:1 G5:1 A5:.5 B5:.5 C6:1 A5:1.5 G5:.5 E5:1 C5:1 "
            "E5:1 G5:1 F#5:1 A5:1 G5:2 D5:1 B4:1 ")
OBOE_B = ("B4:1.5 C5:.5 B4:1 G4:1 E5:2 D5:1 C5:1 "
          "B4:1.5 A4:.5 G4:1 D5:1 A4:3 r:1 "
          "G4:1 B4:1 E5:1.5 D5:.5 C5:1 E5:1 G5:1.5 E5:.5 "
          "C5:1.5 B4:.5 A4:1 E5:1 F#5:2 D5:1 A4:1 ")
FLUTE_FILLS = "r:15 D6:.25 C6:.25 B5:.25 A5:.25 r:15 A5:.5 F#5:.5 "
OBOE_COUNTER = "B4:4 A4:4 G4:4 G4:4 B4:4 C5:4 C5:2 A4:2 B4:4 "
FLUTE_TAIL = "E5:2 G5:2 D5:4 C5:1.5 B4:.5 A4:2 r:4 "


def _fingerpick(part, chords, velocity=64):
    """Guitar: bass then inner notes in eighths, the walking pulse."""
    order = [0, 2, 1, 3, 2, 1, 3, 2]
    for beat, beats, symbol in chords:
        tones = [bassNote(symbol, 43)] + chordTones(symbol, 55, 74)[:3]
        for i in range(int(beats * 2)):
            part.note(beat + i * 0.5, 0.9, tones[order[i % 8] if i % 8 else 0],
                      velocity + (10 if i % 2 == 0 else 0))


def _pizzicato(part, chords, velocity=70):
    """Strings pluck the chord on the off-beats (2 and 4), like footfalls."""
    for beat, beats, symbol in chords:
        tones = chordTones(symbol, 57, 72)[:3]
        for offset in (1, 3):
            if offset < beats:
                part.chord(beat + offset, 0.5, tones, velocity)


def _bass(part, chords, velocity=78):
    for beat, beats, symbol in chords:
        root = bassNote(symbol, 31)
        fifth = root + 7
        figure = [(0, 1.4, root), (1.5, 0.4, root), (2, 1.4, fifth), (3.5, 0.4, fifth)]
        for offset, length, p in figure:
            if offset < beats:
                part.note(beat + offset, length, p, velocity + (8 if offset == 0 else 0))


def _handDrum(drums, score, firstBar, lastBar, full):
    # General MIDI keys: 64 low conga, 63 open high conga, 62 muted high conga,
    # 60 high bongo, 70 maracas.
    pattern = [(0, 64, 84), (1.5, 62, 52), (2, 64, 70), (2.5, 63, 66),
               (3, 62, 50), (3.5, 63, 70)]
    if full:
        pattern += [(1, 60, 46), (3.75, 60, 40)]
    for bar in range(firstBar, lastBar + 1):
        start = score.bar(bar)
        for offset, key, vel in pattern:
            drums.note(start + offset, 0.25, key, vel)
        for i in range(8):
            drums.note(start + i * 0.5, 0.2, 70, 42 if i % 2 == 0 else 58)


def build():
    score = Score("Journey", bpm=110, bars=32, keySharps=1, seed=23)
    chords = progression(score, GROOVE + A_BARS + B_BARS + A_BARS + TAIL)
    flute = score.part("flute", 73, volume=100, pan=60, reverb=60)
    oboe = score.part("oboe", 68, volume=86, pan=76, reverb=60)
    guitar = score.part("guitar", 24, volume=92, pan=44, reverb=45)
    pizz = score.part("pizzicato", 45, volume=84, pan=86, reverb=50)
    bass = score.part("bass", 32, volume=84, pan=64, reverb=25)
    strings = score.part("strings", 49, volume=58, pan=70, reverb=70)
    drums = score.drums(volume=92, reverb=25)

    _fingerpick(guitar, chords)
    _pizzicato(pizz, only(chords, 3, 32))
    _bass(bass, chords)
    pad(strings, only(chords, 13, 28), 55, 72, velocity=48)
    _handDrum(drums, score, 1, 4, full=False)
    _handDrum(drums, score, 5, 28, full=True)
    _handDrum(drums, score, 29, 32, full=False)
    flute.line(score.bar(5), FLUTE_A, velocity=84)
    oboe.line(score.bar(13), OBOE_B, velocity=80)
    flute.line(score.bar(13), FLUTE_FILLS, velocity=66)
    flute.line(score.bar(21), FLUTE_A2, velocity=88)
    oboe.line(score.bar(21), OBOE_COUNTER, velocity=60, legato=1.0)
    flute.line(score.bar(29), FLUTE_TAIL, velocity=70)
    return score
