"""Ending theme: the title theme come home, fuller, 80 bpm in D major.
Choir and strings carry the tune with horns, timpani marks the phrases, and
a coda lands it on the tonic; the loop restarts from the same D."""
from arrange import harpTriplets, only, pad, progression, roots
from score import pitch, Score
from themes import quillmarsh_theme as theme

INTRO = theme.INTRO_BARS[:2]


def _timpani(timpani, score, chords):
    for beat, beats, symbol in chords:
        if symbol in ("D", "A", "A7", "D/F#"):
            timpani.note(beat, 1.5, pitch("D3") if symbol[0] == "D" else pitch("A2"), 84)
    for bar in (2, 10, 18):   # rolls that lift into the tune, its B half and the coda
        start = score.bar(bar) + 2
        for i in range(16):
            timpani.note(start + i * 0.125, 0.125, pitch("A2"), 50 + i * 3)


def _cymbal(kit, score, bars):
    """Soft suspended-cymbal swells (ride, 51) into a crash (57) on arrival."""
    for bar in bars:
        start = score.bar(bar) + 2
        for i in range(16):
            kit.note(start + i * 0.125, 0.1, 51, 44 + i * 4)
        kit.note(start + 2, 2, 57, 90)


def build():
    score = Score("Quillmarsh ending", bpm=80, bars=23, keySharps=2, seed=17)
    chords = progression(score, INTRO + theme.A_BARS + theme.B_BARS + theme.CODA_BARS)
    harp = score.part("harp", 46, volume=100, pan=40, reverb=75)
    choir = score.part("choir", 52, volume=86, pan=70, reverb=90)
    strings = score.part("strings pad", 49, volume=80, pan=84, reverb=80)
    melody = score.part("violins", 48, volume=108, pan=66, reverb=75)
    flute = score.part("flute", 73, volume=78, pan=56, reverb=75)
    horns = score.part("horns", 60, volume=92, pan=50, reverb=75)
    brass = score.part("low brass", 57, volume=70, pan=60, reverb=70)
    cello = score.part("cellos", 42, volume=92, pan=76, reverb=60)
    basses = score.part("basses", 43, volume=80, pan=84, reverb=60)
    timpani = score.part("timpani", 47, volume=120, pan=60, reverb=60)
    glock = score.part("glockenspiel", 9, volume=112, pan=30, reverb=90)
    kit = score.drums(volume=110, reverb=70)

    harpTriplets(harp, chords, velocity=64)
    pad(choir, only(chords, 3, 23), 57, 74, velocity=58)
    pad(strings, chords, 50, 69, velocity=56)
    roots(cello, chords, 38, velocity=70)
    roots(basses, chords, 26, velocity=66)
    pad(brass, only(chords, 11, 23), 45, 60, velocity=54, maxNotes=3)
    melody.line(score.bar(3), theme.A_TUNE, velocity=84, legato=0.98)
    melody.line(score.bar(11), theme.B_TUNE, velocity=90, legato=0.98)
    flute.line(score.bar(11), theme.B_TUNE, velocity=70, transpose=12, legato=0.98)
    horns.line(score.bar(3), theme.A_TUNE, velocity=60, transpose=-12, legato=0.98)
    horns.line(score.bar(11), theme.B_COUNTER, velocity=70, legato=1.0)
    melody.line(score.bar(19), theme.CODA_TUNE, velocity=92, legato=1.0)
    flute.line(score.bar(19), theme.CODA_TUNE, velocity=72, transpose=12, legato=1.0)
    horns.line(score.bar(19), theme.CODA_TUNE, velocity=70, transpose=-12, legato=1.0)
    _timpani(timpani, score, chords)
    _cymbal(kit, score, (10, 18))
    for bar, notes in ((22, ("D6", "F#6", "A6")), (23, ("A6", "D7"))):
        for i, name in enumerate(notes):
            glock.note(score.bar(bar) + i, 1.5, name, 88)
    choir.swell(score.bar(21), 12, 127, 100)
    choir.swell(0, 8, 100, 127)
    return score
