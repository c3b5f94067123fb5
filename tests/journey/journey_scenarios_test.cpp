// The journey's driver scenarios, each on the fixture level its first line names
// ("# level: NAME.json"), against the whole game, headless.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "driver/scenario_runner.h"
#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

// Runs each .txt script in the scenarios directory as its own test against a whole headless game.
// The scripts are listed when the suite is instantiated, and the first line of each names its
// level. Every run gets its own resources and documents directories and removes them afterwards.
std::filesystem::path scenariosDir() { return fixturesDir().parent_path() / "scenarios"; }

std::vector<std::string> journeyScenarios() {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(scenariosDir()))
        if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    // A directory is listed in no particular order; sorting keeps the test order the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

std::string levelNamedIn(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::string first;
    std::getline(in, first);
    const std::string mark = "# level: ";
    // The mark must open the line: "# level: a.json" gives "a.json", anything else an empty name.
    return first.rfind(mark, 0) == 0 ? first.substr(mark.size()) : "";
}

class JourneyScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(JourneyScenario, AnswersAsExpected) {
    const std::filesystem::path script = scenariosDir() / GetParam();
    const std::filesystem::path resources = resourcesWithLevel(levelNamedIn(script));
    const std::filesystem::path documents = gametest::freshDocumentsDir();
    {
        // The inner block ends the game and then its backend before their directories are deleted
        // below.
        engine::HeadlessBackend backend(resources);
        quill::GameApp app(backend, engine::Paths(resources, documents));
        app.engine().log.setEcho(false);
        app.start(1);
        // The callback adds the game's own commands to the driver, which the scripts may use.
        auto mismatches =
            scenario::runScenarioFile(app.engine(), script, [&app](engine::Driver& d) { app.addDriverCommands(d); });
        EXPECT_TRUE(mismatches.empty()) << scenario::describe(mismatches);
    }
    std::filesystem::remove_all(resources);
    std::filesystem::remove_all(documents);
}

INSTANTIATE_TEST_SUITE_P(JourneyScenarios, JourneyScenario, ::testing::ValuesIn(journeyScenarios()),
                         [](const auto& info) {
                             // Cuts off the four characters of ".txt", which the listing
                             // guarantees.
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "my-run" becomes "my_run"; names must stay distinct after that.
                             // The cast is needed because isalnum is undefined for negative
                             // values.
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

}  // namespace
}  // namespace journeytest
