/*
 * Turns a LandmarkMusic value into at most one call on the audio engine: three values start a
 * theme, one stops the music, and `unchanged` makes no call, so whatever is playing carries on.
 */
#include "landmarks/landmark_music.h"

namespace quill {

void playOpening(engine::Audio& audio) { audio.playTheme("audio/QuillmarshOpening.mp3"); }
void playEnding(engine::Audio& audio) { audio.playTheme("audio/ending.mp3"); }
void playBattle(engine::Audio& audio) { audio.playTheme("audio/Boooo-Remastered.mp3"); }

void startLandmarkMusic(engine::Audio& audio, LandmarkMusic music) {
    switch (music) {
        case LandmarkMusic::opening:
            playOpening(audio);
            return;
        case LandmarkMusic::ending:
            playEnding(audio);
            return;
        case LandmarkMusic::battle:
            playBattle(audio);
            return;
        case LandmarkMusic::stopped:
            audio.stopMusic();
            return;
        // Listed rather than left to a default, so a compiler can warn about a new value without a
        // case.
        case LandmarkMusic::unchanged:
            return;
    }
}

}  // namespace quill
