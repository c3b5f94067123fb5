// Commands that look at the picture: the list of objects and the screenshot.
#include "driver/builtin_commands.h"
#include "driver/command_args.h"
#include "driver/display_query.h"
#include "backend/backend.h"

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
        std::string error;
        if (!engine.backend.screenshot(engine.stage, file, error))
            throw DriverError{"screenshot " + file + ": " + error};
        return nlohmann::json{{"file", file}};
    });
}

}  // namespace engine
