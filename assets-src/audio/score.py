"""A small score model: parts of notes in beats, rendered to a MIDI file.

Beats are quarter notes. A score is one loop: `bars` bars long, and every
note is clipped at the loop end so the seam is cut exactly on the bar line;
what rings past it (releases, reverb) is rendered in the tail and folded
back onto the start by the build.
"""
import random
import re

from midi_file import MidiTrack, TICKS_PER_BEAT, writeMidi

_NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Intervals above the root for the chord qualities the themes use.
_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "sus2": (0, 2, 7),
    "dim": (0, 3, 6), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
    "5": (0, 7),
}


def pitch(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb2' -> 46."""
    match = _NOTE_RE.match(name)
    if not match:
        raise ValueError("bad note name: " + name)
    letter, accidental, octave = match.groups()
    value = _STEPS[letter.upper()] + 12 * (int(octave) + 1)
    return value + (1 if accidental == "#" else -1 if accidental == "b" else 0)


def _pitchClass(name):
    value = _STEPS[name[0].upper()]
    if len(name) > 1:
        value += 1 if name[1] == "#" else -1
    return value % 12


def chordParts(symbol):
    """'D/F#' -> (root pc, intervals, bass pc)."""
    main, _, bass = symbol.partition("/")
    rootLen = 2 if len(main) > 1 and main[1] in "#b" else 1
    root = _pitchClass(main[:rootLen])
    intervals = _QUALITIES[main[rootLen:]]
    bassPc = _pitchClass(bass) if bass else root
    return root, intervals, bassPc


def chordTones(symbol, low, high):
    """Every chord tone of symbol between the MIDI pitches low..high."""
    root, intervals, _ = chordParts(symbol)
    classes = {(root + i) % 12 for i in intervals}
    return [p for p in range(low, high + 1) if p % 12 in classes]


def bassNote(symbol, low):
    """The chord's bass pitch class, at or just above pitch low."""
    _, _, bassPc = chordParts(symbol)
    p = low
    while p % 12 != bassPc:
        p += 1
    return p


class Part:
    """One instrument on one MIDI channel."""

    def __init__(self, score, name, channel, program, volume, pan, reverb, chorus):
        self.m_score = score
        self.name = name
        self.channel = channel
        self.program = program
        self.setup = {7: volume, 10: pan, 91: reverb, 93: chorus, 11: 127}
        self.notes = []      # (beat, beats, pitch, velocity)
        self.controls = []   # (beat, controller, value)

    def note(self, beat, beats, midiPitch, velocity=80):
        if isinstance(midiPitch, str):
            midiPitch = pitch(midiPitch)
        self.notes.append((beat, beats, midiPitch, velocity))

    def chord(self, beat, beats, pitches, velocity=70):
        for p in pitches:
            self.note(beat, beats, p, velocity)

    def line(self, beat, text, velocity=80, transpose=0, legato=0.92):
        """Plays a melody written as 'F#5:1.5 E5:.5 r:1 D5+A5:2'.

        Each token is pitch(es):beats; 'r' is a rest; a trailing '>' accents.
        Returns the beat after the last token so lines can be chained.
        """
        for token in text.split():
            names, _, length = token.partition(":")
            accent = length.endswith(">")
            beats = float(length.rstrip(">"))
            if names != "r":
                for name in names.split("+"):
                    vel = min(127, velocity + (14 if accent else 0))
                    self.note(beat, beats * legato, pitch(name) + transpose, vel)
            beat += beats
        return beat

    def swell(self, beat, beats, start, end, steps=12):
        """Expression (CC11) ramp from start to end over beats."""
        for i in range(steps + 1):
            value = start + (end - start) * i / steps
            self.controls.append((beat + beats * i / steps, 11, int(round(value))))


class Score:
    def __init__(self, name, bpm, bars, beatsPerBar=4, keySharps=0, minor=False,
                 tailSeconds=5.0, seed=1):
        self.name = name
        self.microsPerBeat = int(round(60_000_000 / bpm))
        self.beatsPerBar = beatsPerBar
        self.bars = bars
        self.keySharps = keySharps
        self.minor = minor
        self.tailSeconds = tailSeconds
        self.parts = []
        self.m_random = random.Random(seed)

    @property
    def lengthBeats(self):
        return self.bars * self.beatsPerBar

    @property
    def loopSeconds(self):
        return self.lengthBeats * self.microsPerBeat / 1_000_000

    def bar(self, number):
        """First beat of bar number (1-based)."""
        return (number - 1) * self.beatsPerBar

    def part(self, name, program, volume=100, pan=64, reverb=40, chorus=0, channel=None):
        if channel is None:
            used = {p.channel for p in self.parts}
            channel = next(c for c in range(16) if c != 9 and c not in used)
        part = Part(self, name, channel, program, volume, pan, reverb, chorus)
        self.parts.append(part)
        return part

    def drums(self, name="drums", kit=0, volume=100, pan=64, reverb=30):
        return self.part(name, kit, volume, pan, reverb, 0, channel=9)

    def write(self, path):
        ticks = lambda beats: int(round(beats * TICKS_PER_BEAT))
        loopTick = ticks(self.lengthBeats)
        tailTick = loopTick + ticks(self.tailSeconds * 1_000_000 / self.microsPerBeat)
        conductor = MidiTrack()
        conductor.meta(0, 0x51, self.microsPerBeat.to_bytes(3, "big"))
        conductor.meta(0, 0x58, bytes([self.beatsPerBar, 2, 24, 8]))
        conductor.meta(0, 0x59, bytes([self.keySharps & 0xFF, 1 if self.minor else 0]))
        conductor.meta(0, 0x03, self.name.encode())
        tracks = [conductor]
        for part in self.parts:
            tracks.append(self._partTrack(part, ticks, loopTick))
        writeMidi(path, tracks, tailTick)

    def _partTrack(self, part, ticks, loopTick):
        track = MidiTrack()
        ch = part.channel
        track.meta(0, 0x03, part.name.encode())
        track.add(0, [0xC0 | ch, part.program], 0)
        for controller, value in part.setup.items():
            track.add(0, [0xB0 | ch, controller, value], 0)
        for beat, controller, value in part.controls:
            track.add(ticks(beat), [0xB0 | ch, controller, max(0, min(127, value))], 0)
        jitter = self.m_random
        for start, end, midiPitch, velocity in self._spans(part, ticks, loopTick):
            vel = max(1, min(127, velocity + jitter.randint(-4, 4)))
            track.add(start, [0x90 | ch, midiPitch, vel], 1)
            track.add(end, [0x80 | ch, midiPitch, 0], 0)
        return track

    @staticmethod
    def _spans(part, ticks, loopTick):
        """Notes as tick spans, each cut where the same key is struck again:
        one note-off releases every voice of a key, so overlaps must not exist."""
        spans = []
        for beat, beats, midiPitch, velocity in part.notes:
            start = ticks(beat)
            if start < loopTick:
                spans.append([start, min(loopTick, ticks(beat + beats)), midiPitch, velocity])
        spans.sort(key=lambda s: (s[2], s[0]))
        for current, following in zip(spans, spans[1:]):
            if current[2] == following[2] and current[1] > following[0]:
                current[1] = following[0]
        return [s for s in spans if s[1] > s[0]]
