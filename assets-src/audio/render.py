"""Turns scores into finished WAV files with fluidsynth and sox.

Music is rendered past its loop end, the tail (note releases and reverb) is
mixed back onto the start, and the result is cut at exactly the loop length,
so the last sample runs straight into the first when the player loops.
"""
import os
import subprocess

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
FLOAT = ["-e", "floating-point", "-b", "32"]


def run(args):
    if args[0] == "sox":
        # -R: repeatable dither, so an unchanged score rebuilds to the same bytes.
        args = ["sox", "-V1", "-R"] + args[1:]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def synth(midiPath, wavPath, gain=0.5):
    """Renders a MIDI file to float WAV; float keeps loud passages unclipped."""
    run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE),
         "-o", "audio.file.format=float", "-o", "audio.file.type=wav",
         "-o", "synth.reverb.room-size=0.75", "-o", "synth.reverb.damp=0.35",
         "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.7",
         "-o", "synth.chorus.active=1",
         "-F", wavPath, SOUNDFONT, midiPath])


def foldLoop(rawPath, outPath, loopSeconds, work):
    """Cuts rawPath at the loop length and mixes what follows onto the start."""
    loopSamples = int(round(loopSeconds * RATE))
    head = os.path.join(work, "head.wav")
    tail = os.path.join(work, "tail.wav")
    run(["sox", rawPath] + FLOAT + [head, "trim", "0", "%ds" % loopSamples])
    run(["sox", rawPath] + FLOAT + [tail, "trim", "%ds" % loopSamples])
    run(["sox", "-m", "-v", "1", head, "-v", "1", tail] + FLOAT + [outPath])
    return loopSamples


def finish(inPath, outPath, peakDb, extra=()):
    """Normalises the peak to peakDb dBFS and writes 16-bit stereo, dithered."""
    run(["sox", inPath, "-b", "16", "-c", "2", "-r", str(RATE), outPath]
        + list(extra) + ["gain", "-n", str(peakDb)])


def encodeMp3(wavPath, mp3Path, kbps):
    run(["lame", "--silent", "-q", "2", "-b", str(kbps), "--resample", "44.1",
         "-m", "j", wavPath, mp3Path])
