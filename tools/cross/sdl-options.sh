# The parts of SDL2_image and SDL2_mixer both cross builds take (sourced by
# tools/web/build-deps.sh and tools/windows/build-deps.sh): the game loads PNG
# pictures only, and plays MP3 music through dr_mp3 (no mpg123 to build), WAV
# and, through stb's Vorbis, Ogg. Every codec library comes from the prefix,
# linked in, never from a copy inside the source tree. The platform adds how the
# library is linked and where its dependencies lie.
sdl2_image_opts=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF)
sdl2_mixer_opts=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON)
