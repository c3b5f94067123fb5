// Commands that read or change the game's state: scenes, store, random draws,
// the log and the audio record.
#include <deque>

#include "core/value_json.h"
#include "driver/builtin_commands.h"
#include "driver/command_args.h"
#include "files/json_file.h"

namespace engine {

namespace {

constexpr int maxDrawsAnswered = 1000;  // one answer line stays short

void addSceneCommands(Driver& driver, Engine& engine) {
    driver.addCommand("scene", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 0, 0, "scene");
        return nlohmann::json{{"scene", engine.scenes.currentName()}};
    });
    // As the game's own plain changes: no fade, and applied before the answer.
    driver.addCommand("goto", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 1, 1, "goto SCENE");
        if (!engine.scenes.exists(args[0])) throw DriverError{"no scene named \"" + args[0] + "\""};
        if (std::string problem = engine.scenes.entryProblem(args[0]); !problem.empty())
            throw DriverError{"goto " + args[0] + ": " + problem};
        engine.scenes.gotoScene(args[0], 0);
        engine.scenes.update();
        return nlohmann::json{{"scene", engine.scenes.currentName()}};
    });
}

void addStoreCommands(Driver& driver, Engine& engine) {
    driver.addCommand("get", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 1, 1, "get KEY");
        return nlohmann::json{{"value", toJson(engine.store.get(args[0]))}};
    });
    driver.addCommand("set", [&engine](const Driver::Args& args, const std::string& rest) {
        if (args.size() < 2) throw DriverError{"usage: set KEY JSON"};
        auto [key, text] = splitFirstWord(rest);
        // The same limits as every file the game reads: a value nested past them
        // would overflow the stack in the conversion to store values.
        JsonRead read = parseJsonText(text);
        if (!read.json) throw DriverError{"set: " + read.why};
        engine.store.set(key, fromJson(*read.json));
        return nlohmann::json::object();
    });
}

void addRandomCommands(Driver& driver, Engine& engine) {
    driver.addCommand("rng", [&engine](const Driver::Args& args, const std::string&) {
        std::deque<int> values;
        for (const std::string& word : args) values.push_back(parseInt(word, "rng V1 V2 ..."));
        engine.random.force(std::move(values));
        return nlohmann::json{{"queued", engine.random.forcedCount()}};
    });
    // A recording's first command: the generator starts again from N, as --seed starts it.
    driver.addCommand("seed", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "seed N";
        expectArgCount(args, 1, 1, usage);
        const std::optional<std::uint32_t> seed = parseSeed(args[0]);
        if (!seed) throw DriverError{"seed: N is a whole number from 0 to 4294967295, not \"" + args[0] + "\""};
        engine.random.seed(*seed);
        return nlohmann::json::object();
    });
    // The next draws from LO to HI, as the game would take them (forced values
    // first): what a seed draws can be compared between builds.
    driver.addCommand("draw", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "draw LO HI [COUNT]";
        expectArgCount(args, 2, 3, usage);
        const int lo = parseInt(args[0], usage), hi = parseInt(args[1], usage);
        const int count = args.size() == 3 ? parseInt(args[2], usage) : 1;
        if (count < 1 || count > maxDrawsAnswered)
            throw DriverError{"draw: COUNT must be from 1 to " + std::to_string(maxDrawsAnswered)};
        nlohmann::json values = nlohmann::json::array();
        for (int i = 0; i < count; ++i) values.push_back(engine.random.random(lo, hi));
        return nlohmann::json{{"values", values}};
    });
}

}  // namespace

void addStateCommands(Driver& driver, Engine& engine) {
    addSceneCommands(driver, engine);
    addStoreCommands(driver, engine);
    addRandomCommands(driver, engine);
    driver.addCommand("log", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 0, 0, "log");
        return nlohmann::json{{"lines", engine.log.takeRecent()}};
    });
    driver.addCommand("audio", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 0, 0, "audio");
        const auto& music = engine.audio.music();
        return nlohmann::json{{"music", music ? nlohmann::json(*music) : nlohmann::json()},
                              {"volume", roundedNumber(engine.audio.musicVolume())},
                              {"sounds", engine.audio.takeSounds()}};
    });
}

}  // namespace engine
