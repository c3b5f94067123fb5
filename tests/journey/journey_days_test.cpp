// Days, food and stamina through the running journey.
#include "journey/journey_fixture.h"
#include "journey/stamina.h"

namespace journeytest {
namespace {

using JourneyDays = JourneyTest;

struct StarveCase {
    const char* difficulty;
    int starvingDay;
};

class JourneyStarving : public JourneyTest, public ::testing::WithParamInterface<StarveCase> {};

// On normal the party has 25 KG and eats 3 a day. After day 7 there are 25 - 21 = 4 left and the
// journey goes on; day 8 leaves 1, which is within the limit of two.
TEST_P(JourneyStarving, ThePartyStarvesOnTheDayFoodFallsToTwoOrLess) {
    const StarveCase c = GetParam();
    enterJourney(c.difficulty);
    placeCaravan(1500, 900);
    // Keep every tick's draw quiet for the whole run.
    for (int day = 1; day < c.starvingDay; ++day) {
        // Sixty one-second ticks make a day. Each day is checked as running before the next
        // starts, so starving too early fails on the exact day.
        quietTicks(60);
        EXPECT_EQ(journey().travel.days(), day);
        EXPECT_FALSE(ctx().gamePaused()) << "day " << day;
    }
    quietTicks(60);
    EXPECT_EQ(journey().travel.days(), c.starvingDay);
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), "You have starved to death.|||        GAME OVER");
    // Starving only pauses the game and prints; answering the message is what leads to the
    // GameOver scene, one frame later.
    tapContinue();
    frames(1);
    EXPECT_EQ(scene(), "GameOver");
}

INSTANTIATE_TEST_SUITE_P(JourneyStarvingTable, JourneyStarving,
                         ::testing::Values(StarveCase{"normal", 8}, StarveCase{"hard", 3}),
                         [](const auto& info) { return std::string(info.param.difficulty); });

TEST_F(JourneyDays, APausedMinuteCostsNoDayNoFoodAndNoStamina) {
    enterJourney();
    // The pace is raised before pausing, so stamina would fall by about 30 over the wait if the
    // pause did not hold it.
    faster(2);
    press(*findText("[Pause]"));
    const double hp = (*journey().team.list())[0].field("hp").number();
    // One second more than the 60 of a full day, so a day counter that kept running would show 1.
    waitMs(61000);
    EXPECT_EQ(journey().travel.days(), 0);
    EXPECT_EQ(number("KGofFood"), 25);
    EXPECT_EQ((*journey().team.list())[0].field("hp").number(), hp);
    press(*findText("[Unpause]"));
    placeCaravan(1500, 900);
    frames(1);
    // The paused time is not charged on the first frame after resuming.
    EXPECT_NEAR((*journey().team.list())[0].field("hp").number(), hp - 10.0 / 20 / 60, 1e-9);
}

// The unicorns share the load: at pace 1 each loses 10 / 20 = 0.5 stamina a second, so 100 lasts
// 200 seconds. With equal loss they all reach zero on the same frame.
TEST_F(JourneyDays, TwentyUnicornsAtPaceOneLastTwoHundredSecondsThenAllDieTogether) {
    enterJourney();
    store().set("KGofFood", 1000);
    placeCaravan(1500, 900, 0);
    faster(2);
    quietTicks(199);
    EXPECT_TRUE((*journey().team.list())[19].field("alive").isTrue());
    EXPECT_EQ(number("NumberOfUnicorns"), 20);
    // At 199 seconds about 0.5 stamina is left. Two more ticks pass the 200-second mark with a
    // margin for rounding in the frame sums.
    quietTicks(2);
    for (const engine::Value& u : *journey().team.list()) EXPECT_FALSE(u.field("alive").isTrue());
    EXPECT_EQ(number("NumberOfUnicorns"), 0);
    waitForPrint();
    EXPECT_EQ(consoleText(), "your unicorns have died!");
    tapContinue();
    // With no unicorns counted the pace is forced to 0 on every handled frame.
    faster(2);
    frames(1);
    EXPECT_EQ(ctx().journey.pace, 0);
}

// A count bought with a save's gold (up to 2^53 / 100) or set by the driver
// builds at most maxUnicornRecords records; the count itself stays as it is.
struct HerdCase {
    // A double, since several counts in the table do not fit in an int.
    double count;
    std::size_t records;
};

class JourneyHerds : public JourneyTest, public ::testing::WithParamInterface<HerdCase> {};

TEST_P(JourneyHerds, ABuildMakesAtMostTheRecordLimitWhateverTheCount) {
    const HerdCase c = GetParam();
    start(1);
    frames(1);
    store().set("language", "English");
    quill::applyDifficulty(store(), quill::difficulties()[1]);
    // Set after the difficulty, so that nothing applied there can replace it, and before the scene
    // is entered, because entering builds the records. That is why the steps are written out here
    // in place of enterJourney.
    store().set("NumberOfUnicorns", c.count);
    eng().scenes.gotoScene("mainGameScreen");
    frames(2);
    ASSERT_EQ(scene(), "mainGameScreen");
    EXPECT_EQ(journey().team.list()->size(), c.records);
    // Counts of 0 and below build an empty list, and back() on an empty list is undefined.
    if (!journey().team.list()->empty()) {
        // Ids run from 1 without gaps, so the last id equals the number of records: 57 records end
        // with id 57.
        EXPECT_EQ(journey().team.list()->back().field("id").number(), double(c.records));
    }
    EXPECT_EQ(store().get("NumberOfUnicorns").number(), c.count);
}

// Covers an ordinary herd, a dropped fraction (7.9 gives 7), the limit itself and one above it,
// counts past int, and a negative count that gives no records.
INSTANTIATE_TEST_SUITE_P(JourneyHerdTable, JourneyHerds,
                         ::testing::Values(HerdCase{57, 57}, HerdCase{7.9, 7},
                                           HerdCase{quill::maxUnicornRecords, quill::maxUnicornRecords},
                                           HerdCase{quill::maxUnicornRecords + 1.0, quill::maxUnicornRecords},
                                           HerdCase{2e5, quill::maxUnicornRecords},
                                           HerdCase{3e9, quill::maxUnicornRecords},              // past int
                                           HerdCase{9007199254740992.0 / 100, quill::maxUnicornRecords},  // 2^53 g
                                           HerdCase{1e300, quill::maxUnicornRecords}, HerdCase{-1e300, 0},
                                           HerdCase{0, 0}));

// Losing 2 a second for 25 seconds takes 100 to 50; resting at pace 0 for 5 seconds adds 30. Ten
// more seconds would add 60, so the last check shows that the gain stops. A frame adds 0.1, so the
// final one may carry stamina slightly past 100.
TEST_F(JourneyDays, RestingBringsStaminaBackToAboutAHundred) {
    enterJourney("hard");
    store().set("KGofFood", 1000);
    placeCaravan(1500, 900, 0);
    faster(2);
    quietTicks(25);  // five unicorns at pace 1 lose 2 a second
    EXPECT_NEAR((*journey().team.list())[0].field("hp").number(), 50, 0.2);
    slower(2);
    quietTicks(5);  // 6 a second at 60 frames
    EXPECT_NEAR((*journey().team.list())[0].field("hp").number(), 80, 0.3);
    quietTicks(10);
    EXPECT_NEAR((*journey().team.list())[0].field("hp").number(), 100.05, 0.06);
}

// Resting adds 6 / 60 = 0.1 on each handled frame. With every other frame skipped, 60 frames
// handle 30, so 50 grows to 53 and not 56.
TEST_F(JourneyDays, TheSlowSettingSkipsEveryOtherFrameSoRestingHalves) {
    start(1);
    frames(1);
    store().set("speed", 2);
    store().set("language", "English");
    quill::applyDifficulty(store(), quill::difficulties()[1]);
    eng().scenes.gotoScene("mainGameScreen");
    frames(2);
    // Closes the opening message, which would otherwise keep the journey from running.
    tapContinue();
    (*(*journey().team.list())[0].record())["hp"] = 50.0;
    placeCaravan(1500, 900);
    // Parentheses make this five draws of 5000 each; braces would make two draws, 5 and 5000.
    eng().random.force(std::deque<int>(5, 5000));
    frames(60);
    EXPECT_NEAR((*journey().team.list())[0].field("hp").number(), 53, 1e-6);
}

}  // namespace
}  // namespace journeytest
