#!/usr/bin/env bash
# Regenerates every music track and sound effect in assets/audio/ from the
# scores in assets-src/audio/. Needs the "assets" group of install-deps.sh
# (python3, fluidsynth, fluid-soundfont-gm, sox, lame).
#   tools/make_audio.sh                     all ten files
#   tools/make_audio.sh --only town.mp3     just the named ones
#   tools/make_audio.sh --keep DIR          keep the MIDI and WAV files in DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's interpreter on purpose: a pyenv python3 may come first on PATH.
exec /usr/bin/python3 "$root/assets-src/audio/build_audio.py" "$root/assets/audio" "$@"
