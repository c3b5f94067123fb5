#pragma once
// The engine as the game sees it: one object that holds every service. The
// backend feeds it input and frame times; the game registers scenes and runs.
#include "audio/audio.h"
#include "core/log.h"
#include "core/random.h"
#include "core/store.h"
#include "display/stage.h"
#include "input/input.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "scene/scene_manager.h"
#include "time/clock.h"
#include "time/frame_events.h"
#include "time/timers.h"
#include "time/tweens.h"

namespace engine {

class Backend;

class Engine {
public:
    Engine(Backend& backend, Paths paths);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // One frame of ms milliseconds: clock, timers, tweens, per-frame listeners,
    // then the scene change requested during the frame. Input is delivered by the
    // backend before this call.
    void advanceFrame(double ms);
    // Ends one piece of input (the events of one window event or one driver
    // command): the scene change it asked for is applied at once, so the next
    // piece meets the new scene, in a window and under the driver alike.
    void endInput();
    unsigned long long frameCount() const { return m_frames; }
    bool running() const { return !system.quitRequested(); }

    Backend& backend;
    Paths paths;
    Log log;
    Random random{log};
    Store store;
    Clock clock;
    Timers timers{clock};
    Tweens tweens{clock};
    FrameEvents frameEvents;
    Stage stage;
    Input input{stage.root()};
    SceneManager scenes{stage, input, clock, log};
    Audio audio;
    System& system;

private:
    unsigned long long m_frames = 0;
};

}  // namespace engine
