"""Town theme: a bright lute-and-recorder dance in three-four, D major,
150 bpm. Form: A 8 | A' 8 | B 8 | B' 8 | A'' 8, ending on the tonic so the
dance turns straight back to its first bar."""
from arrange import only, progression
from score import bassNote, chordTones, pitch, Score

A_BARS = ["D", "G", "D", "A", "D", "G", "A", "D"]
B_BARS = ["Bm", "F#m", "G", "D", "Em", "A", "Bm G", "A"]
B2_BARS = ["Bm", "F#m", "G", "D", "Em", "A", "Bm G", "A7"]

TUNE_A = ("A5:1 F#5:.5 G5:.5 A5:1 B5:.5 A5:.5 G5:1 D5:1 "
          "F#5:.5 G5:.5 A5:1 D6:1 C#6:1.5 B5:.5 A5:1 "
          "A5:1 F#5:.5 G5:.5 A5:1 B5:.5 A5:.5 B5:1 G5:1 "
          "E5:.5 F#5:.5 G5:.5 E5:.5 C#5:1 D5:2 r:1 ")
TUNE_A2 = ("A5:1 F#5:.5 G5:.5 A5:1 B5:.5 A5:.5 G5:1 D5:1 "
           "F#5:.5 G5:.5 A5:1 D6:1 C#6:.5 B5:.5 A5:.5 G5:.5 F#5:.5 E5:.5 "
           "A5:1 F#5:.5 G5:.5 A5:1 B5:.5 A5:.5 B5:1 G5:1 "
           "E5:.5 F#5:.5 G5:.5 E5:.5 C#5:1 D5:1 A4:1 D5:1 ")
TUNE_B = ("F#5:1 B5:1 A5:.5 G5:.5 F#5:1.5 E5:.5 C#5:1 "
          "D5:.5 E5:.5 G5:1 B5:1 A5:2 F#5:1 "
          "G5:1 E5:.5 F#5:.5 G5:1 A5:.5 B5:.5 C#6:1 A5:1 "
          "B5:1.5 D6:1.5 C#6:1 B5:.5 A5:.5 E5:1 ")
TUNE_B2 = TUNE_B[:TUNE_B.rindex("C#6:1 B5")] + "A5:1 G5:.5 F#5:.5 E5:1 "

D_MAJOR = [2, 4, 6, 7, 9, 11, 1]  # pitch classes, D up to C#


def _thirdBelow(text):
    """The same tune a diatonic third lower in D major, for the second recorder."""
    out = []
    for token in text.split():
        name, _, length = token.partition(":")
        if name == "r":
            out.append(token)
            continue
        p = pitch(name)
        degree = D_MAJOR.index(p % 12)
        lower = p - ((p % 12) - D_MAJOR[(degree - 2) % 7]) % 12
        out.append("%s:%s" % (_name(lower), length))
    return " ".join(out)


def _name(p):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return "%s%d" % (names[p % 12], p // 12 - 1)


def _oomPahPah(lute, bass, chords):
    """The dance step: bass on one, short lute chords on two and three."""
    for beat, beats, symbol in chords:
        bass.note(beat, 0.9, bassNote(symbol, 38), 86)
        lute.note(beat, 0.9, bassNote(symbol, 50), 80)
        tones = chordTones(symbol, 57, 74)[:3]
        for offset in (1, 2):
            if offset < beats:
                lute.chord(beat + offset, 0.45, tones, 62)
        if beats > 1.5:
            bass.note(beat + 2, 0.9, bassNote(symbol, 38) + 7, 66)


def _running(lute, bass, chords):
    """In the B strains the lute runs in eighths, up and back down the chord."""
    order = [0, 1, 2, 3, 2, 1]
    for beat, beats, symbol in chords:
        bass.note(beat, 1.8, bassNote(symbol, 38), 84)
        tones = chordTones(symbol, bassNote(symbol, 50), 76)[:4]
        for i in range(int(beats * 2)):
            lute.note(beat + i * 0.5, 0.6, tones[order[i % 6]], 74 if i % 6 == 0 else 60)


def _percussion(drums, score, bars):
    # 54 tambourine, 64 low conga, 60 high bongo, 75 claves.
    for bar in bars:
        start = score.bar(bar)
        drums.note(start, 0.3, 64, 80)
        drums.note(start + 1.5, 0.2, 60, 50)
        drums.note(start + 2, 0.2, 60, 58)
        for offset, vel in ((1, 56), (2, 60), (2.5, 40)):
            drums.note(start + offset, 0.2, 54, vel)
        if bar % 8 == 0:
            drums.note(start + 2.5, 0.2, 75, 60)


def build():
    score = Score("Town dance", bpm=150, bars=40, beatsPerBar=3, keySharps=2, seed=31)
    chords = progression(score, A_BARS + A_BARS + B_BARS + B2_BARS + A_BARS)
    recorder = score.part("recorder", 74, volume=94, pan=58, reverb=50)
    recorder2 = score.part("second recorder", 74, volume=80, pan=84, reverb=55)
    lute = score.part("lute", 24, volume=116, pan=40, reverb=40, chorus=30)
    bass = score.part("bass", 42, volume=82, pan=70, reverb=35)
    dulcimer = score.part("dulcimer", 15, volume=118, pan=30, reverb=60)
    drums = score.drums(volume=88, reverb=30)

    for first, last in ((1, 16), (33, 40)):
        _oomPahPah(lute, bass, only(chords, first, last, 3))
    _running(lute, bass, only(chords, 17, 32, 3))
    _percussion(drums, score, range(1, 41))
    recorder.line(score.bar(1), TUNE_A, velocity=86)
    recorder.line(score.bar(9), TUNE_A2, velocity=88)
    recorder2.line(score.bar(9), _thirdBelow(TUNE_A2), velocity=70)
    recorder.line(score.bar(17), TUNE_B, velocity=86)
    recorder.line(score.bar(25), TUNE_B2, velocity=90)
    dulcimer.line(score.bar(25), TUNE_B2, velocity=84, transpose=-12)
    recorder.line(score.bar(33), TUNE_A2, velocity=88)
    recorder2.line(score.bar(33), _thirdBelow(TUNE_A2), velocity=72)
    return score
