// The game in a window, optionally playing a --script through the driver.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/game_app.h"
#include "app/recording.h"
#include "app/run_files.h"
#include "app/run_modes.h"
#include "backend/windowed_backend.h"
#include "driver/driver.h"

namespace quill {

std::unique_ptr<engine::WindowedBackend> openGameWindow(const engine::Paths& paths) {
    std::string error;
    auto backend = engine::WindowedBackend::create(paths.resourceDir(), error);
    if (!backend) std::cerr << "ERROR: cannot open the game window: " << error << "\n";
    return backend;
}

// Returns 1 when the window, the script or the record cannot be opened, in that order and before
// app.start. The driver exists only for a scripted run.
int runWindowedGame(const Options& options, const engine::Paths& paths, const GameSettings& settings) {
    auto backend = openGameWindow(paths);
    if (!backend) return 1;
    std::ifstream script;
    if (!openScript(options, script)) return 1;
    GameApp app(*backend, paths, settings);
    Recording recording;  // after the game, which its recorder watches
    if (!recording.open(options.record)) return 1;
    // Declared after script and app because it is built on both: locals are destroyed in reverse
    // order, so the driver goes first.
    std::unique_ptr<engine::Driver> driver;
    if (!options.script.empty()) {
        driver = std::make_unique<engine::Driver>(app.engine(), script, std::cout);
        app.addDriverCommands(*driver);
    }
    const std::uint32_t seed = startSeed(options);
    app.start(seed);
    // In a run without a script, begin receives a null driver.
    recording.begin(app.engine(), driver.get(), seed);
    // The callback pumps the driver when there is one and otherwise answers true. It captures the
    // local driver by reference, so it must not be called after this function returns.
    return withRecording(backend->run(app.engine(), [&] { return driver ? driver->pump() : true; }), recording);
}

}  // namespace quill
