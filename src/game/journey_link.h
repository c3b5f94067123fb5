#pragma once
// What the journey lends the rest of the program: the console's fast message
// resumes play through it and the driver's `state` reads it. The journey scene
// sets the operations while its journey is loaded and clears them as it goes.
#include <functional>

#include <nlohmann/json.hpp>

namespace quill {

struct JourneyLink {
    // The journey's resume operation; the console's fast message calls it on
    // Continue. Unset while no journey is loaded.
    std::function<void(bool paused)> setGamePausedState;
    // Adds the journey's values to the driver's `state` answer while it is shown.
    std::function<void(nlohmann::json& state)> journeyState;
    // The caravan's pace (the program-wide `speed` of the game's rules), not the
    // speed factor. It keeps its last value while the journey is away, as `state`
    // reports it everywhere.
    double pace = 0;
};

}  // namespace quill
