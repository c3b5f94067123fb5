#pragma once
// The entry sequence of the game, run once at launch.
#include <cstdint>
#include <optional>

#include "engine.h"

namespace quill {

// Recycles scenes on change, hides the status bar, seeds the one random generator
// (with `seed`, or the clock in whole seconds), goes to "title", then stores the
// default game variables in their fixed order.
void startUp(engine::Engine& engine, std::optional<std::uint32_t> seed);

// The defaults alone, in the order they are stored.
void storeDefaults(engine::Store& store);

}  // namespace quill
