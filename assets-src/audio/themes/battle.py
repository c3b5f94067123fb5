"""Battle theme: D minor, 140 bpm. Driving string and cello ostinato, low
brass in two-bar phrases, taiko, timpani and kit pounding underneath.
Form: ostinato 4 | theme 8 | theme high 8 | bridge 8 | ostinato 4; the last
bar's tom run throws the loop back into its first bar like any phrase."""
from arrange import only, progression
from score import bassNote, pitch, Score

OSTINATO = ["Dm", "Dm", "Bb", "A"]
THEME_BARS = ["Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm A", "Dm"]
THEME2_BARS = ["Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm A", "A"]
BRIDGE = ["Gm", "Dm", "Gm", "A", "Bb", "F", "Gm", "A"]

THEME = ("D4:1> r:.5 D4:.5 F4:1 A4:1 Bb4:1.5 A4:.5 F4:2 "
         "G4:1> r:.5 G4:.5 Bb4:1 D5:1 C#5:1.5 D5:.5 E5:2 "
         "F5:1> E5:.5 D5:.5 A4:2 Bb4:1> A4:.5 G4:.5 F4:2 "
         "G4:1 Bb4:1 A4:1 C#5:1 D5:3 r:1 ")
THEME2 = THEME[:THEME.rindex("D5:3")] + "C#5:2 E5:2 "
BRIDGE_LINE = "G4:2 Bb4:2 A4:4 Bb4:2 D5:2 C#5:4 D5:2 F5:2 C5:4 Bb4:2 D5:2 C#5:2 E5:2 "


def _ostinato(strings, low, chords):
    """Staccato eighths; violas/violins on the upper figure, cellos on the root."""
    figure = [0, 0, 12, 0, 7, 0, 12, 7]
    for beat, beats, symbol in chords:
        root = bassNote(symbol, 50)
        for i in range(int(beats * 2)):
            accent = 16 if i % 4 == 0 else 0
            strings.note(beat + i * 0.5, 0.35, root + figure[i % 8], 86 + accent)
            low.note(beat + i * 0.5, 0.4, bassNote(symbol, 38), 74 + accent)


def _stabs(brass, tuba, chords):
    """Low brass hits on one and the and-of-two."""
    for beat, beats, symbol in chords:
        root = bassNote(symbol, 41)
        third = root + (3 if "m" in symbol else 4)
        for offset in (0, 1.5):
            if offset < beats:
                brass.chord(beat + offset, 0.7, [root, root + 7, third + 12], 96)
                tuba.note(beat + offset, 0.7, root - 12, 96)


def _drums(kit, score, firstBar, lastBar):
    # 36 kick, 38 snare, 41/43/45 toms, 49 crash, 42 closed hat.
    for bar in range(firstBar, lastBar + 1):
        start = score.bar(bar)
        for offset in (0, 1.5, 2, 3.5):
            kit.note(start + offset, 0.3, 36, 104 if offset in (0, 2) else 84)
        for offset in (1, 3):
            kit.note(start + offset, 0.3, 38, 92)
        for i in range(8):
            kit.note(start + i * 0.5, 0.2, 42, 56 if i % 2 else 70)
        if bar % 4 == 1:
            kit.note(start, 1.5, 49, 96)
        if bar % 4 == 0:
            for i, key in enumerate((45, 45, 43, 43, 41, 41, 41, 41)):
                kit.note(start + 2 + i * 0.25, 0.2, key, 80 + i * 5)


def _taikoAndTimpani(taiko, timpani, chords, score):
    for beat, beats, symbol in chords:
        taiko.note(beat, 0.9, pitch("D2"), 110)
        if beats > 2:
            taiko.note(beat + 2, 0.9, pitch("D2"), 90)
        timpani.note(beat, 0.9, bassNote(symbol, 38), 96)
    for bar in (4, 12, 20, 28):   # rolls into each new section
        start = score.bar(bar) + 2
        for i in range(8):
            timpani.note(start + i * 0.25, 0.25, pitch("A2"), 60 + i * 7)


def build():
    score = Score("Battle", bpm=140, bars=32, keySharps=-1, minor=True, seed=43)
    chords = progression(score, OSTINATO + THEME_BARS + THEME2_BARS + BRIDGE + OSTINATO)
    strings = score.part("strings", 48, volume=127, pan=80, reverb=40)
    tremolo = score.part("tremolo strings", 44, volume=100, pan=90, reverb=55)
    low = score.part("cellos and basses", 42, volume=100, pan=70, reverb=35)
    horns = score.part("horns", 60, volume=96, pan=50, reverb=55)
    trombones = score.part("trombones", 57, volume=90, pan=40, reverb=45)
    trumpets = score.part("trumpets", 56, volume=82, pan=60, reverb=55)
    tuba = score.part("tuba", 58, volume=96, pan=64, reverb=35)
    taiko = score.part("taiko", 116, volume=108, pan=64, reverb=40)
    timpani = score.part("timpani", 47, volume=100, pan=56, reverb=45)
    kit = score.drums(volume=96, reverb=30)

    _ostinato(strings, low, only(chords, 1, 20) + only(chords, 29, 32))
    for beat, beats, symbol in only(chords, 21, 28):
        low.note(beat, beats, bassNote(symbol, 38), 92)
        tremolo.chord(beat, beats, [bassNote(symbol, 50), bassNote(symbol, 50) + 7], 80)
    _stabs(trombones, tuba, only(chords, 1, 4) + only(chords, 29, 32))
    _stabs(trombones, tuba, only(chords, 21, 28))
    _drums(kit, score, 1, 32)
    _taikoAndTimpani(taiko, timpani, chords, score)
    horns.line(score.bar(5), THEME, velocity=96)
    trombones.line(score.bar(5), THEME, velocity=88, transpose=-12)
    horns.line(score.bar(13), THEME2, velocity=100, transpose=12)
    trumpets.line(score.bar(13), THEME2, velocity=86, transpose=12)
    trombones.line(score.bar(13), THEME2, velocity=92)
    horns.line(score.bar(21), BRIDGE_LINE, velocity=100, legato=0.98)
    trumpets.line(score.bar(21), BRIDGE_LINE, velocity=74)
    return score
