"""Standard MIDI File (format 1) writer, standard library only.

Times handed to this module are absolute ticks; the writer sorts events and
turns them into delta times. Note-offs sort before note-ons at the same tick
so a repeated pitch is released before it is struck again.
"""
import struct

TICKS_PER_BEAT = 480


def _varLen(value):
    """Encodes a non-negative integer as a MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class MidiTrack:
    """One MTrk chunk: a bag of (tick, order, bytes) events."""

    def __init__(self):
        self.m_events = []

    def add(self, tick, data, order=1):
        # order: 0 for note-offs and controller set-up, 1 for note-ons.
        self.m_events.append((int(round(tick)), order, len(self.m_events), bytes(data)))

    def meta(self, tick, kind, payload):
        self.add(tick, bytes([0xFF, kind]) + _varLen(len(payload)) + payload, 0)

    def encode(self, endTick):
        body = bytearray()
        now = 0
        for tick, _order, _seq, data in sorted(self.m_events):
            body += _varLen(tick - now) + data
            now = tick
        body += _varLen(max(0, endTick - now)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def writeMidi(path, tracks, endTick):
    """Writes tracks (first one is the conductor track) as a format 1 file.

    endTick places every End-of-Track, which is how the renderer is told to
    keep going past the last note so reverb tails get rendered too.
    """
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as out:
        out.write(header)
        for track in tracks:
            out.write(track.encode(endTick))
