"""Checks the finished files: length, peak level, and for loops the seam.

A loop seam is fine when neither end is quiet (no gap when it repeats) and
the step from the last sample to the first is no bigger than the steps the
music itself makes around it (no click).
"""
import array
import math
import os
import subprocess
import wave

MIN_LOOP_SECONDS = 45.0
MAX_EFFECT_SECONDS = 2.2
MAX_PEAK_DB = -0.5
MIN_END_RMS_DB = -40.0
MAX_MUSIC_BYTES = 1_500_000


def _samples(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
        return data, w.getnchannels(), w.getframerate()


def _db(value):
    return 20 * math.log10(max(value, 1e-9) / 32768)


def _rms(data, start, count, channels):
    chunk = data[start * channels:(start + count) * channels]
    return math.sqrt(sum(s * s for s in chunk) / max(1, len(chunk)))


def seam(path):
    """(rms dB of first 100 ms, of last 100 ms, seam step / largest nearby step)."""
    data, channels, rate = _samples(path)
    frames = len(data) // channels
    window = rate // 10
    head = _db(_rms(data, 0, window, channels))
    tail = _db(_rms(data, frames - window, window, channels))
    worst = 0.0
    for c in range(channels):
        ch = data[c::channels]
        near = list(ch[-200:]) + list(ch[:200])
        steps = [abs(b - a) for a, b in zip(near, near[1:])]
        jump = abs(ch[0] - ch[-1])
        worst = max(worst, jump / max(1, max(steps[:199] + steps[200:])))
    return head, tail, worst


def peakDb(path):
    data, _, _ = _samples(path)
    return _db(max(abs(min(data)), abs(max(data))))


def decodedSeconds(mp3, work):
    out = os.path.join(work, os.path.basename(mp3) + ".decoded.wav")
    subprocess.run(["lame", "--silent", "--decode", mp3, out], check=True)
    seconds = float(subprocess.run(["soxi", "-D", out], check=True, capture_output=True,
                                   text=True).stdout)
    return seconds, peakDb(out)


def report(results, outDir, work):
    ok = True
    print("%-22s %8s %8s %8s %7s %7s %6s %s" % (
        "file", "seconds", "kB", "peak", "headdB", "taildB", "seam", "verdict"))
    for name, wav, isLoop in results:
        mp3 = os.path.join(outDir, name)
        seconds, mp3Peak = decodedSeconds(mp3, work)
        size = os.path.getsize(mp3)
        problems = []
        if mp3Peak > MAX_PEAK_DB:
            problems.append("too loud")
        head = tail = step = float("nan")
        if isLoop:
            head, tail, step = seam(wav)
            if seconds < MIN_LOOP_SECONDS:
                problems.append("short")
            if size > MAX_MUSIC_BYTES:
                problems.append("big")
            if min(head, tail) < MIN_END_RMS_DB:
                problems.append("quiet end")
            if step > 1.0:
                problems.append("click")
        elif seconds > MAX_EFFECT_SECONDS:
            problems.append("long")
        ok = ok and not problems
        seamColumns = "%7.1f %7.1f %6.2f" % (head, tail, step) if isLoop else "%7s %7s %6s" % ("-", "-", "-")
        print("%-22s %8.2f %8d %8.1f %s %s" % (
            name, seconds, size // 1000, mp3Peak, seamColumns, ", ".join(problems) or "ok"))
    return ok
