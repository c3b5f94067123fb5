#pragma once
// The driver's own commands, by theme. Each function registers its commands on
// the driver; they act on the engine and answer through Driver's conventions.
#include "driver/driver.h"

namespace engine {

void addTimeCommands(Driver& driver, Engine& engine);   // wait, frames
void addInputCommands(Driver& driver, Engine& engine);  // tap, tapimg, tapat, touch, mouse, key, type
void addStateCommands(Driver& driver, Engine& engine);  // scene, goto, get, set, rng, seed, draw, log, audio
void addViewCommands(Driver& driver, Engine& engine);   // objects, screenshot, frametimes

}  // namespace engine
