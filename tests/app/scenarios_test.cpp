// Every driver script in tests/scenarios runs against the whole game, headless,
// with seed 1. A script runs on the shipped map unless its first line names a
// fixture level of tests/journey/fixtures ("# level: NAME.json").
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "driver/scenario_runner.h"
#include "journey/journey_fixture.h"

namespace {

namespace fs = std::filesystem;

// The directory iterator gives files in no set order, so the sort keeps the order of the test
// cases the same from run to run. Only bare file names are kept; the test joins them to the
// directory again.
std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(QUILLMARSH_SCENARIOS_DIR))
        if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Gives the text after the mark on the script's first line: "# level: cave.json" yields
// "cave.json". The mark must start at column 0, since rfind with position 0 looks nowhere else. A
// script that is empty or cannot be opened leaves the line empty and so names no level.
std::string levelNamedIn(const fs::path& script) {
    std::ifstream in(script);
    std::string first;
    std::getline(in, first);
    const std::string mark = "# level: ";
    return first.rfind(mark, 0) == 0 ? first.substr(mark.size()) : "";
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, AnswersAsExpected) {
    const fs::path script = fs::path(QUILLMARSH_SCENARIOS_DIR) / GetParam();
    const std::string level = levelNamedIn(script);
    const fs::path resources = level.empty() ? fs::path(QUILLMARSH_RESOURCES_DIR) : journeytest::resourcesWithLevel(level);
    const fs::path documents = gametest::freshDocumentsDir();
    {
        // The inner scope destroys the app and then its backend before the directories they were
        // given are removed below.
        engine::HeadlessBackend backend(resources);
        quill::GameApp app(backend, engine::Paths(resources, documents));
        app.engine().log.setEcho(false);
        app.start(1);
        // The game's own commands are added through the callback, as the runner makes the driver
        // they belong to.
        auto mismatches =
            scenario::runScenarioFile(app.engine(), script, [&app](engine::Driver& d) { app.addDriverCommands(d); });
        EXPECT_TRUE(mismatches.empty()) << scenario::describe(mismatches);
    }
    // Without a named level, resources is the shared resources directory itself, and removing it
    // would break every later test. Only a directory made for a fixture level may go.
    if (!level.empty()) fs::remove_all(resources);
    fs::remove_all(documents);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(scenarioFiles()),
                         [](const auto& info) {
                             // Cuts the four characters of ".txt" and turns the rest into a name
                             // GoogleTest accepts, which allows only letters, digits and
                             // underscores: "buy-potion.txt" becomes "buy_potion". Two scripts
                             // whose names differ only in punctuation would collide, and
                             // GoogleTest refuses duplicate names.
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

}  // namespace
