#pragma once
// The loop of a headless run: the driver's commands decide when it ends, and
// every frame is exactly frameMs of virtual time.
#include "driver/driver.h"

namespace engine {

// Runs frames while the driver has commands and the game has not quit; returns
// the exit status the game asked for (0 unless it called exitProcess).
int runHeadless(Engine& engine, Driver& driver);

}  // namespace engine
