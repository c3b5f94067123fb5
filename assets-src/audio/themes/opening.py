"""Title theme: harp arpeggios over warm strings, calm and hopeful, 80 bpm."""
from arrange import harpTriplets, only, pad, progression, roots
from score import Score
from themes import quillmarsh_theme as theme


def build():
    score = Score("Quillmarsh opening", bpm=80, bars=20, keySharps=2, seed=11)
    chords = progression(score, theme.INTRO_BARS + theme.A_BARS + theme.B_BARS)
    harp = score.part("harp", 46, volume=104, pan=44, reverb=70)
    strings = score.part("strings pad", 49, volume=84, pan=80, reverb=80)
    melody = score.part("violins", 48, volume=116, pan=70, reverb=70)
    horn = score.part("horn", 60, volume=78, pan=52, reverb=75)
    cello = score.part("cellos", 42, volume=88, pan=76, reverb=60)
    basses = score.part("basses", 43, volume=72, pan=84, reverb=60)

    harpTriplets(harp, chords, velocity=62)
    pad(strings, chords, 54, 71, velocity=52)
    roots(cello, chords, 38, velocity=64)
    roots(basses, only(chords, 5, 20), 26, velocity=58)
    strings.swell(0, 16, 90, 115)
    horn.line(score.bar(1), theme.INTRO_CALL, velocity=62)
    melody.line(score.bar(5), theme.A_TUNE, velocity=86, legato=0.98)
    melody.line(score.bar(13), theme.B_TUNE, velocity=92, legato=0.98)
    horn.line(score.bar(13), theme.B_COUNTER, velocity=58, legato=1.0)
    # Ease the strings down in the last bars so the intro's quiet start follows.
    strings.swell(score.bar(19), 8, 115, 90)
    return score
