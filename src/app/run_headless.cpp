/*
 * Runs the game with no window: commands come from the script or standard input, and the driver
 * writes to standard output. Each step that can fail, the backend, the script and the record,
 * returns 1 before app.start, so a failed run never begins play.
 */
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/game_app.h"
#include "app/recording.h"
#include "app/run_files.h"
#include "app/run_modes.h"
#include "backend/headless_backend.h"
#include "driver/driver.h"
#include "driver/headless_loop.h"
#include "platform/paths.h"

namespace quill {

// The seed is tested for presence, not for zero, so an explicit seed of 0 is kept. Without one,
// two runs started within the same second get the same seed.
std::uint32_t startSeed(const Options& options) {
    return options.seed.value_or(std::uint32_t(std::time(nullptr)));
}

int runHeadlessGame(const Options& options, const engine::Paths& paths, const GameSettings& settings) {
    engine::HeadlessBackend backend(paths.resourceDir());
    if (!backend.ok()) {
        std::cerr << "ERROR: cannot start the headless backend: " << backend.error() << "\n";
        return 1;
    }
    std::ifstream script;
    if (!openScript(options, script)) return 1;
    std::istream& in = options.script.empty() ? std::cin : script;
    GameApp app(backend, paths, settings);
    Recording recording;  // after the game, which its recorder watches
    if (!recording.open(options.record)) return 1;
    engine::Driver driver(app.engine(), in, std::cout);
    app.addDriverCommands(driver);
    const std::uint32_t seed = startSeed(options);
    app.start(seed);
    // The recording gets the very seed the game started with; calling startSeed again here could
    // read a later second.
    recording.begin(app.engine(), &driver, seed);
    return withRecording(engine::runHeadless(app.engine(), driver), recording);
}

}  // namespace quill
