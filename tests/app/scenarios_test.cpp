// Every driver script in tests/scenarios runs against the whole game, headless.
#include <algorithm>
#include <filesystem>

#include "app/game_fixture.h"
#include "driver/scenario_runner.h"

namespace {

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(QUILLMARSH_SCENARIOS_DIR))
        if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class ScenarioTest : public gametest::GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScenarioTest, AnswersAsExpected) {
    start(1);
    auto mismatches = scenario::runScenarioFile(eng(), std::filesystem::path(QUILLMARSH_SCENARIOS_DIR) / GetParam(),
                                                [this](engine::Driver& d) { app.addDriverCommands(d); });
    EXPECT_TRUE(mismatches.empty()) << scenario::describe(mismatches);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(scenarioFiles()),
                         [](const auto& info) {
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

}  // namespace
