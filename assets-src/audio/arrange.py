"""Accompaniment figures shared by the themes.

A progression is a list of (beat, beats, chord symbol); each helper writes
one figure over every chord of it into a part.
"""
from score import bassNote, chordTones


def progression(score, bars):
    """bars: one entry per bar, either 'G' or 'D/F# G' (chords split the bar)."""
    result = []
    for index, entry in enumerate(bars):
        symbols = entry.split()
        beats = score.beatsPerBar / len(symbols)
        for k, symbol in enumerate(symbols):
            result.append((score.bar(index + 1) + k * beats, beats, symbol))
    return result


def only(chords, firstBar, lastBar, beatsPerBar=4):
    """The chords that start within bars firstBar..lastBar (1-based)."""
    lo, hi = (firstBar - 1) * beatsPerBar, lastBar * beatsPerBar
    return [c for c in chords if lo <= c[0] < hi]


def harpTriplets(part, chords, velocity=66, low=38, top=84):
    """Rising and falling eighth-note triplets, a harp's open arpeggio."""
    shape = [0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1]
    for beat, beats, symbol in chords:
        tones = [bassNote(symbol, low)] + chordTones(symbol, bassNote(symbol, low) + 7, top)
        steps = int(round(beats * 3))
        for i in range(steps):
            p = tones[min(shape[i % 12], len(tones) - 1)]
            accent = 10 if i % 6 == 0 else 0
            part.note(beat + i / 3, 1.4, p, velocity + accent - (i % 3) * 3)


def pad(part, chords, low, high, velocity=60, maxNotes=4):
    """Sustained close voicing of each chord in low..high."""
    for beat, beats, symbol in chords:
        tones = chordTones(symbol, low, high)[:maxNotes]
        part.chord(beat, beats, tones, velocity)


def roots(part, chords, low, velocity=72, pattern=None):
    """Bass on the chord's bass note; pattern is a list of (offset, beats, +octave)."""
    for beat, beats, symbol in chords:
        root = bassNote(symbol, low)
        for offset, length, octave in pattern or [(0, beats, 0)]:
            if offset < beats:
                part.note(beat + offset, min(length, beats - offset), root + 12 * octave, velocity)


def fifthsBass(part, chords, low, velocity=74, step=1.0):
    """Walking root-fifth bass in notes of step beats."""
    for beat, beats, symbol in chords:
        root = bassNote(symbol, low)
        fifth = root + 7 if root + 7 <= low + 14 else root - 5
        n = int(round(beats / step))
        for i in range(n):
            part.note(beat + i * step, step * 0.9, root if i % 2 == 0 else fifth,
                      velocity + (8 if i == 0 else 0))
