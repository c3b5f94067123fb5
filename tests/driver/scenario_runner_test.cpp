// The scenario format: deep-subset expectations after commands.
#include "driver/driver_fixture.h"
#include "driver/scenario_runner.h"

namespace drivertest {
namespace {

using nlohmann::json;

// Each case is one expected object held against the same answer, so a row shows one rule of the
// subset test by itself.
TEST(ScenarioSubset, MatchesObjectsByKeyArraysElementWiseAndScalarsExactly) {
    const json actual = json::parse(R"({"ok":true,"n":3,"s":"x","rows":["a","b"],"deep":{"k":[{"v":1,"w":2}]}})");
    // 3.0 matches 3 because the JSON library compares numbers by value across integer and float. A
    // null expectation still needs its key to be there, so "missing" fails. Arrays get no subset
    // treatment at their own level: ["a"] fails on length against ["a","b"], while objects inside
    // an array may leave keys out, as {"v":1} does.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({})", true},
        {R"({"ok":true})", true},
        {R"({"n":3.0})", true},
        {R"({"n":4})", false},
        {R"({"s":"x","n":3})", true},
        {R"({"s":"X"})", false},
        {R"({"missing":null})", false},
        {R"({"rows":["a","b"]})", true},
        {R"({"rows":["a"]})", false},
        {R"({"rows":["b","a"]})", false},
        {R"({"deep":{"k":[{"v":1}]}})", true},
        {R"({"deep":{"k":[{"v":2}]}})", false},
        {R"({"deep":{"k":{"v":1}}})", false},
        {R"({"ok":"true"})", false},
    };
    for (const auto& [expected, holds] : cases)
        EXPECT_EQ(scenario::isSubset(json::parse(expected), actual), holds) << expected;
}

TEST_F(DriverTest, ScenarioReportsEachUnmetExpectationWithItsLine) {
    std::istringstream script(
        "# press once, then check\n"   // 1
        "tap Press\n"                  // 2
        "get pressed\n"                // 3
        "? {\"value\":1}\n"            // 4
        "scene\n"                      // 5
        "? {\"scene\":\"other\"}\n"    // 6: wrong on purpose
        "goto nowhere\n"               // 7: fails with no expectation
        "goto nowhere\n"               // 8
        "? {\"ok\":false}\n"           // 9: an expected failure
        "? not json\n");               // 10
    std::vector<scenario::Mismatch> mismatches = scenario::runScenario(engine, script);
    std::vector<int> lines;
    for (const auto& m : mismatches) lines.push_back(m.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 7, 10})) << scenario::describe(mismatches);
}

TEST_F(DriverTest, ScenarioFlagsExpectationsWithoutACommandAndCommandsNeverAnswered) {
    // The run ends at quit, so scene gets no answer line.
    std::istringstream script("? {\"ok\":true}\nquit\nscene\n");
    std::vector<scenario::Mismatch> mismatches = scenario::runScenario(engine, script);
    // Stops the test here on a wrong count, as the indexing below needs two elements.
    ASSERT_EQ(mismatches.size(), 2u) << scenario::describe(mismatches);
    EXPECT_EQ(mismatches[0].line, 1);
    EXPECT_EQ(mismatches[1].line, 3);
    EXPECT_EQ(mismatches[1].command, "scene");
}

TEST_F(DriverTest, ScenarioUsesTheGamesOwnCommands) {
    std::istringstream script("state\n? {\"pace\":\"steady\"}\n");
    // Runs after the driver is built and before the loop reads the script, so the command is known
    // in time.
    auto addState = [](engine::Driver& d) {
        d.addCommand("state", [](const engine::Driver::Args&, const std::string&) { return json{{"pace", "steady"}}; });
    };
    EXPECT_TRUE(scenario::runScenario(engine, script, addState).empty());
}

}  // namespace
}  // namespace drivertest
