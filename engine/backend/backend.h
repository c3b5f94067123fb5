#pragma once
// What every backend gives the engine. Only files in this folder include SDL.
#include <string>

#include "audio/audio_device.h"
#include "display/graphics.h"
#include "display/stage.h"
#include "platform/system.h"

namespace engine {

class Log;

// What a windowed run did since the last look (for the benchmark): frames run,
// pictures presented, and the longest frame's work in wall-clock milliseconds.
struct FrameTimes {
    unsigned long long frames = 0, presents = 0;
    double longestFrameMs = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Graphics& graphics() = 0;
    virtual AudioDevice& audioDevice() = 0;
    virtual System& system() = 0;
    // Renders the stage as a 1724 x 1024 PNG; false (with a reason) on failure.
    // The stage is not const: a backend that repaints by regions watches its
    // tree from its first picture on (see TreeObserver).
    virtual bool screenshot(Stage& stage, const std::string& file, std::string& error) = 0;
    // Texts rendered to textures since the last call (for the benchmark).
    virtual unsigned long long takeTextRenders() { return 0; }
    // Frame times since the last call; a backend without a clock of its own answers zeros.
    virtual FrameTimes takeFrameTimes() { return {}; }
    // The engine's log, for the backend's own lines (a font that cannot be opened,
    // no audio device); `log` outlives the backend's use of it. Lines written
    // before this call are replayed into it.
    virtual void attachLog(Log& log) { (void)log; }
};

}  // namespace engine
