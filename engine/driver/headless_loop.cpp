/*
 * Pumps before each frame, so after a quit no further frame runs.
 */
#include "driver/headless_loop.h"

namespace engine {

int runHeadless(Engine& engine, Driver& driver) {
    while (driver.pump() && engine.running()) engine.advanceFrame(frameMs);
    return engine.system.exitStatus();
}

}  // namespace engine
