#pragma once
// Driver commands run against a game a scene test has already built, as
// `quillmarsh --headless` runs them from a script: the answers come back parsed,
// one per command. A test can then mix its own steps with the driver's view of
// the screen (`objects`: what is drawn, at what opacity, whether a tap reaches it).
// Header-only, since the test build compiles only *_test.cpp files.
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "driver/driver.h"
#include "driver/headless_loop.h"

namespace drivertest {

// Runs the commands (one per line) and returns their answers in order.
inline std::vector<nlohmann::json> drive(quill::GameApp& app, const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    engine::Driver driver(app.engine(), in, out);
    app.addDriverCommands(driver);
    engine::runHeadless(app.engine(), driver);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

// The topmost object of an `objects` answer whose `field` ("text" or "image")
// is `value`; none when nothing visible shows it.
inline std::optional<nlohmann::json> topmostWith(const nlohmann::json& objectsAnswer, const std::string& field,
                                                  const std::string& value) {
    std::optional<nlohmann::json> found;
    for (const nlohmann::json& o : objectsAnswer.value("objects", nlohmann::json::array()))
        if (o.contains(field) && o[field] == value) found = o;
    return found;
}

}  // namespace drivertest
