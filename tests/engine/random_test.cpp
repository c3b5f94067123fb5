// The game's draws: one seed gives the same numbers on every build. The table of
// seeds and first draws is tests/scenarios/random_draws_by_seed.txt, which the
// driver also plays headless, in the browser page and under Wine; here each row
// is checked against the generator directly.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/log.h"
#include "core/random.h"
#include "driver/scenario_runner.h"

namespace enginetest {
namespace {

class RandomTest : public ::testing::Test {
protected:
    RandomTest() { log.setEcho(false); }
    engine::Log log;
    engine::Random random{log};
};

// One line of the table: "seed N", or "draw LO HI COUNT" with its expected values.
void playTableLine(engine::Random& random, const scenario::Step& step) {
    std::istringstream words(step.command);
    std::string verb;
    words >> verb;
    if (verb == "seed") {
        std::string n;
        words >> n;
        const std::optional<std::uint32_t> seed = engine::parseSeed(n);
        ASSERT_TRUE(seed) << "line " << step.line;
        random.seed(*seed);
        return;
    }
    ASSERT_EQ(verb, "draw") << "line " << step.line << ": the table holds only seed and draw lines";
    int lo = 0, hi = 0, count = 0;
    ASSERT_TRUE(words >> lo >> hi >> count) << "line " << step.line;
    ASSERT_EQ(step.expected.size(), 1u) << "line " << step.line;
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(random.random(lo, hi));
    EXPECT_EQ(nlohmann::json(drawn), step.expected.front().at("values"))
        << "line " << step.line << ": " << step.command;
}

TEST_F(RandomTest, EachSeedDrawsTheNumbersOfTheTable) {
    const std::filesystem::path table = std::filesystem::path(QUILLMARSH_SCENARIOS_DIR) / "random_draws_by_seed.txt";
    std::ifstream in(table);
    ASSERT_TRUE(in) << table;
    std::vector<scenario::Mismatch> faults;
    const std::vector<scenario::Step> steps = scenario::parseScenario(in, faults);
    EXPECT_TRUE(faults.empty()) << scenario::describe(faults);
    ASSERT_FALSE(steps.empty()) << table << " holds no rows";
    for (const scenario::Step& step : steps) playTableLine(random, step);
}

TEST_F(RandomTest, BoundsGivenHighFirstDrawAsTheSameRange) {
    for (const auto& [lo, hi] : std::vector<std::pair<int, int>>{{1, 6}, {-5, 5}, {INT_MIN, INT_MAX}, {7, 7}}) {
        random.seed(11);
        std::vector<int> forward, backward;
        for (int i = 0; i < 20; ++i) forward.push_back(random.random(lo, hi));
        random.seed(11);
        for (int i = 0; i < 20; ++i) backward.push_back(random.random(hi, lo));
        EXPECT_EQ(forward, backward) << lo << ".." << hi;
        for (int v : forward) EXPECT_TRUE(v >= lo && v <= hi) << v << " outside " << lo << ".." << hi;
    }
}

// Every value of a small range comes up, about equally often: a mapping that
// never reaches a bound, or that spreads a few of the output's bits over the
// range, fails here. (A lean as small as a plain remainder's is out of its
// reach; the table above holds the exact mapping.)
TEST_F(RandomTest, EveryValueOfARangeComesUpAboutEquallyOften) {
    for (const auto& [lo, hi] : std::vector<std::pair<int, int>>{{1, 3}, {1, 7}, {2, 14}, {1, 100}}) {
        random.seed(2024);
        const int span = hi - lo + 1, perValue = 2000;
        std::vector<int> seen(std::size_t(span), 0);
        for (int i = 0; i < span * perValue; ++i) ++seen[std::size_t(random.random(lo, hi) - lo)];
        for (int k = 0; k < span; ++k)
            EXPECT_NEAR(seen[std::size_t(k)], perValue, perValue * 0.12) << lo + k << " in " << lo << ".." << hi;
    }
}

#ifdef __GLIBCXX__
// The game's mapping is the one GNU's C++ library uses, so a game recorded by an
// earlier Linux or Windows build, which drew through that library, replays the
// same. (Other libraries, such as the browser build's, draw differently there;
// this comparison only holds where this library is the one linked.)
TEST_F(RandomTest, DrawsAsGnusLibraryDidForTheSameSeed) {
    std::mt19937 pick(99);
    for (int round = 0; round < 300; ++round) {
        // Every third range is short (up to 20000 values), the others anywhere.
        const std::int64_t a = std::int32_t(pick());
        const std::int64_t b =
            round % 3 == 0 ? std::min<std::int64_t>(a + pick() % 20000, INT_MAX) : std::int64_t(std::int32_t(pick()));
        const int lo = int(std::min(a, b)), hi = int(std::max(a, b));
        const std::uint32_t seed = std::uint32_t(pick());
        std::mt19937 reference(seed);
        random.seed(seed);
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(random.random(lo, hi), std::uniform_int_distribution<int>(lo, hi)(reference))
                << "seed " << seed << ", " << lo << ".." << hi << ", draw " << i;
    }
}
#endif

}  // namespace
}  // namespace enginetest
