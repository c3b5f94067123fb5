#pragma once
// The entry sequence of the game, run once at launch.
#include <cstdint>

#include "engine.h"

namespace quill {

// Recycles scenes on change, hides the status bar, seeds the one random generator
// with `seed` (startSeed's), goes to "title", then stores the
// default game variables in their fixed order.
void startUp(engine::Engine& engine, std::uint32_t seed);

// The defaults alone, in the order they are stored.
void storeDefaults(engine::Store& store);

}  // namespace quill
