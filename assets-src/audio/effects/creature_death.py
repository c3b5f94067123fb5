"""Creature death: a soft, wet squelch that ends in a small pop."""
import math

from effects.wave_synth import RATE, Svf, envelope, noise, writeStereo

SECONDS = 0.62
POP_AT = 0.24


def make(path, work):
    wet = noise(3)
    tone, goo = Svf(q=3.0), Svf(q=2.0)
    left, right = [], []
    phase = popPhase = 0.0
    for n in range(int(SECONDS * RATE)):
        t = n / RATE
        # Squelch: a sagging, wobbling saw through a closing resonant filter.
        freq = 260 * (0.45 ** (t / 0.25)) * (1 + 0.18 * math.sin(2 * math.pi * 23 * t))
        phase = (phase + freq / RATE) % 1.0
        saw = 2 * phase - 1
        low, _, _ = tone.step(saw, 1100 * (0.2 ** min(1.0, t / 0.3)) + 150)
        _, band, _ = goo.step(wet(), 700 + 500 * math.sin(2 * math.pi * 17 * t))
        squelch = (low + 0.5 * band) * envelope(t, 0.03, 0.08, POP_AT + 0.05)
        # Pop: a quick falling blip, round rather than clicky.
        pop = 0.0
        if t >= POP_AT:
            u = t - POP_AT
            popPhase += (950 * (0.3 ** (u / 0.05)) + 180) / RATE
            pop = math.sin(2 * math.pi * popPhase) * math.sin(math.pi * min(1.0, u / 0.003) / 2) \
                * math.exp(-u / 0.045)
        sample = squelch + 1.3 * pop
        left.append(sample)
        right.append(sample)
    writeStereo(path, left, right)
