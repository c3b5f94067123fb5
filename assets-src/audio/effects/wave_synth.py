"""Sample-by-sample synthesis helpers for the effects that are noise, not notes."""
import array
import math
import random
import wave

RATE = 44100


class Svf:
    """State-variable filter (Chamberlin); cutoff in Hz may change per sample."""

    def __init__(self, q=0.7):
        self.m_low = 0.0
        self.m_band = 0.0
        self.m_damp = 1.0 / q

    def step(self, x, cutoff):
        f = 2 * math.sin(math.pi * min(cutoff, RATE / 6) / RATE)
        self.m_low += f * self.m_band
        high = x - self.m_low - self.m_damp * self.m_band
        self.m_band += f * high
        return self.m_low, self.m_band, high


def writeStereo(path, left, right):
    """Writes two float lists (any scale) as 16-bit stereo, peak at 0.9 FS."""
    peak = max(1e-9, max(max(map(abs, left)), max(map(abs, right))))
    scale = 0.9 * 32767 / peak
    frames = array.array("h")
    for l, r in zip(left, right):
        frames.append(int(l * scale))
        frames.append(int(r * scale))
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())


def envelope(t, attack, decayStart, end):
    """Rises over attack seconds, holds, then falls smoothly to zero at end."""
    if t < attack:
        return math.sin(0.5 * math.pi * t / attack)
    if t < decayStart:
        return 1.0
    if t >= end:
        return 0.0
    x = (t - decayStart) / (end - decayStart)
    return (1 - x) ** 2


def noise(seed):
    generator = random.Random(seed)
    return lambda: generator.uniform(-1.0, 1.0)
