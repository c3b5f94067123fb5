#pragma once
// The three themes of the landmark scene. Each stops channel 1, sets it to full
// volume and loops its stream from the resource directory.
#include "engine.h"
#include "landmarks/landmark_kinds.h"

namespace quill {

void playOpening(engine::Audio& audio);  // "audio/QuillmarshOpening.mp3"
void playEnding(engine::Audio& audio);   // "audio/ending.mp3"
void playBattle(engine::Audio& audio);   // "audio/Boooo-Remastered.mp3"

// The music of a kind of place: one of the themes, silence, or nothing done.
void startLandmarkMusic(engine::Audio& audio, LandmarkMusic music);

}  // namespace quill
