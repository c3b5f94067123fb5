"""Fireball: a rushing whoosh that flies left to right, with fire crackle."""
import math
import random

from effects.wave_synth import RATE, Svf, envelope, noise, writeStereo

SECONDS = 1.15


def make(path, work):
    white = noise(7)
    crackleDice = random.Random(21)
    whoosh, body, crackleHp = Svf(q=1.6), Svf(q=0.8), Svf(q=0.7)
    left, right = [], []
    crackle = 0.0
    for n in range(int(SECONDS * RATE)):
        t = n / RATE
        # The band sweeps up as the ball leaves the hand, then falls away.
        cutoff = 350 * (8 ** min(1.0, t / 0.3)) if t < 0.3 else 2800 * (0.25 ** ((t - 0.3) / 0.85))
        _, band, _ = whoosh.step(white(), cutoff)
        low, _, _ = body.step(white(), 180)
        amp = envelope(t, 0.09, 0.35, SECONDS)
        # Crackle: sparse pops that thicken as the flame trails off.
        density = 0.0015 + 0.006 * min(1.0, t / 0.5)
        if crackleDice.random() < density:
            crackle += crackleDice.uniform(0.4, 1.0) * crackleDice.choice((-1, 1))
        crackle *= 0.93
        _, _, pop = crackleHp.step(crackle, 1500)
        sample = 0.9 * band * amp + 1.4 * low * amp + 2.2 * pop * envelope(t, 0.02, 0.7, SECONDS)
        pan = 0.5 + 0.4 * math.sin(math.pi * (min(t, 0.8) / 0.8 - 0.5))
        left.append(sample * math.cos(pan * math.pi / 2))
        right.append(sample * math.sin(pan * math.pi / 2))
    writeStereo(path, left, right)
