// Commands that look at the picture: the list of objects, the screenshot and
// the window's frame times.
#include "driver/builtin_commands.h"
#include "driver/command_args.h"
#include "driver/display_query.h"
#include "backend/backend.h"
#include "files/write_target.h"
#include "platform/paths.h"

namespace engine {

void addViewCommands(Driver& driver, Engine& engine) {
    driver.addCommand("objects", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 0, 0, "objects");
        nlohmann::json list = nlohmann::json::array();
        for (const DisplayObject* o : listedObjects(engine.stage.root()))
            list.push_back(describeObject(*o, engine.input));
        return nlohmann::json{{"objects", std::move(list)}};
    });
    // The file name is the whole rest of the line, so it may hold blanks.
    driver.addCommand("screenshot", [&engine](const Driver::Args& args, const std::string& file) {
        if (args.empty()) throw DriverError{"usage: screenshot FILE"};
        if (auto why = refusedWriteTarget(pathFromUtf8(file))) throw DriverError{"screenshot " + file + ": " + *why};
        std::string error;
        if (!engine.backend.screenshot(engine.stage, file, error))
            throw DriverError{"screenshot " + file + ": " + error};
        return nlohmann::json{{"file", file}};
    });
    // For the benchmark: what the window did since the last `frametimes`.
    driver.addCommand("frametimes", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 0, 0, "frametimes");
        const FrameTimes t = engine.backend.takeFrameTimes();
        return nlohmann::json{{"frames", t.frames}, {"presents", t.presents}, {"longestFrameMs", t.longestFrameMs}};
    });
}

}  // namespace engine
