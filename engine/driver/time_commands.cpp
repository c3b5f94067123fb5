// wait and frames: commands that let the game run. They only watch the engine's
// clock and frame count, so they work the same under the headless loop's virtual
// clock and under the windowed loop's real one.
#include <cmath>
#include <cstdint>
#include <string>

#include "driver/builtin_commands.h"
#include "driver/command_args.h"

namespace engine {

namespace {

// Tolerance for the sum of many 1000/60 ms frames, far below a frame.
constexpr double clockSlackMs = 1e-6;
// The longest wait one command may ask for: a day of game time (5,184,000
// frames, about a minute headless). A longer one would not answer in any time a
// script can wait for; a script that needs more waits again.
constexpr double longestWaitMs = 24 * 60 * 60 * 1000.0;
constexpr int mostFrames = int(longestWaitMs / 1000 * 60);

Driver::Step waitFor(Engine& engine, double ms) {
    // Whole frames: 20 ms is two frames of 16.67 ms, answered at 33.33 ms.
    const double frames = std::ceil(ms / frameMs - 1e-9);
    const double until = engine.clock.now() + std::max(0.0, frames) * frameMs;
    return [&engine, until]() -> std::optional<nlohmann::json> {
        if (engine.clock.now() < until - clockSlackMs) return std::nullopt;
        return nlohmann::json{{"t", roundedNumber(engine.clock.now())}};
    };
}

Driver::Step runFrames(Engine& engine, int count) {
    const unsigned long long until = engine.frameCount() + static_cast<unsigned long long>(count);
    return [&engine, until]() -> std::optional<nlohmann::json> {
        if (engine.frameCount() < until) return std::nullopt;
        return nlohmann::json{{"t", roundedNumber(engine.clock.now())}};
    };
}

}  // namespace

void addTimeCommands(Driver& driver, Engine& engine) {
    driver.addSteppedCommand("wait", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "wait MS";
        expectArgCount(args, 1, 1, usage);
        double ms = parseNumber(args[0], usage);
        if (ms < 0) throw DriverError{"wait: MS must not be negative"};
        if (ms > longestWaitMs)
            throw DriverError{"wait: MS must be at most " + std::to_string(std::int64_t(longestWaitMs)) +
                              " (a day of game time)"};
        return waitFor(engine, ms);
    });
    driver.addSteppedCommand("frames", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "frames N";
        expectArgCount(args, 1, 1, usage);
        int count = parseInt(args[0], usage);
        if (count < 0) throw DriverError{"frames: N must not be negative"};
        if (count > mostFrames)
            throw DriverError{"frames: N must be at most " + std::to_string(mostFrames) + " (a day of game time)"};
        return runFrames(engine, count);
    });
}

}  // namespace engine
