"""Builds every music track and sound effect of the game into assets/audio/.

Usage: build_audio.py OUTPUT_DIR [--keep WORK_DIR] [--only NAME ...]
Each entry below names the runtime file and how it is made; the scores are
in themes/ and effects/.
"""
import argparse
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import render  # noqa: E402
from check import report  # noqa: E402
from effects import synth_effects  # noqa: E402
from themes import battle, ending, journey, opening, town  # noqa: E402

MUSIC_PEAK_DB = -4.0   # leaves room for effects on top of the music
EFFECT_PEAK_DB = -3.0

MUSIC = {
    "QuillmarshOpening.mp3": opening.build,
    "into-the-battle.mp3": journey.build,
    "town.mp3": town.build,
    "Boooo-Remastered.mp3": battle.build,
    "ending.mp3": ending.build,
}
EFFECTS = synth_effects.EFFECTS


def buildMusic(name, build, work, outDir):
    score = build()
    stem = os.path.join(work, name[:-4])
    score.write(stem + ".mid")
    render.synth(stem + ".mid", stem + ".raw.wav")
    render.foldLoop(stem + ".raw.wav", stem + ".loop.wav", score.loopSeconds, work)
    render.finish(stem + ".loop.wav", stem + ".wav", MUSIC_PEAK_DB)
    # 160 kbps while that keeps the file under 1.4 MB, else 128.
    kbps = 160 if score.loopSeconds * 160_000 / 8 < 1_400_000 else 128
    render.encodeMp3(stem + ".wav", os.path.join(outDir, name), kbps)
    return stem + ".wav", True


def buildEffect(name, make, work, outDir):
    stem = os.path.join(work, name[:-4])
    make(stem + ".pre.wav", work)
    render.finish(stem + ".pre.wav", stem + ".wav", EFFECT_PEAK_DB)
    render.encodeMp3(stem + ".wav", os.path.join(outDir, name), 128)
    return stem + ".wav", False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("outDir")
    parser.add_argument("--keep", help="keep intermediate files in this directory")
    parser.add_argument("--only", nargs="*", default=None)
    args = parser.parse_args()
    os.makedirs(args.outDir, exist_ok=True)
    work = args.keep or tempfile.mkdtemp(prefix="quillmarsh-audio-")
    os.makedirs(work, exist_ok=True)
    jobs = [(n, b, buildMusic) for n, b in MUSIC.items()]
    jobs += [(n, m, buildEffect) for n, m in EFFECTS.items()]
    results = []
    for name, maker, kind in jobs:
        if args.only and name not in args.only:
            continue
        print("building", name, flush=True)
        wav, isLoop = kind(name, maker, work, args.outDir)
        results.append((name, wav, isLoop))
    ok = report(results, args.outDir, work)
    if not args.keep:
        shutil.rmtree(work)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
