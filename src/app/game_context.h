#pragma once
// The program-wide services every scene of the game is handed: the engine, the
// text console, and the few operations that one subsystem offers the others.
// app/ creates one GameContext for the run and passes it by reference.
#include <functional>

#include "engine.h"

namespace quill {

class TextConsole;

struct GameContext {
    engine::Engine& engine;
    TextConsole& console;

    // The journey's resume operation; the console's fast message calls it on
    // Continue. Unset until the journey is loaded.
    std::function<void(bool paused)> setGamePausedState;

    // Program-wide values outside the store. `pace` is the caravan's pace inside
    // the journey (the design's global `speed`), not the speed factor.
    double pace = 0;
    bool gamePaused = false;
    bool gameover = false;

    engine::Store& store() { return engine.store; }
    engine::Stage& stage() { return engine.stage; }
};

}  // namespace quill
