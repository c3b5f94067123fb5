// Random events (forced draws) and the river crossing with all its branches.
#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

using JourneyEvents = JourneyTest;


TEST_F(JourneyEvents, ACurseMarksTheDrawnHeroineOnceAndSaysSo) {
    enterJourney();
    placeCaravan(1500, 900);
    // The first forced value selects the event, here 10 for a curse, and the second selects the
    // heroine. Draws are taken on the one-second tick, hence the wait that follows.
    force({10, 3});
    waitMs(1000);
    EXPECT_TRUE(quill::isCursed(heroine(3)));
    EXPECT_TRUE(ctx().gamePaused());
    waitForPrint();
    EXPECT_EQ(consoleText(), "Lily has been cursed!");
    tapContinue();
    EXPECT_FALSE(ctx().gamePaused());
    // The same draws hit the same heroine again. The game pauses as before but prints nothing, so
    // there is no Continue and the pause toggle is the way to resume.
    force({10, 3});
    waitMs(1000);
    EXPECT_TRUE(ctx().gamePaused());  // an already cursed heroine: paused, nothing shown
    EXPECT_FALSE(continueVisible());
    EXPECT_NE(findText("[Unpause]"), nullptr);
}

class JourneyRobberies : public JourneyTest, public ::testing::WithParamInterface<RobberyCase> {};

TEST_P(JourneyRobberies, ARobberyTakesTheDrawnAmountOfTheDrawnKind) {
    enterJourney();
    expectRobbery(GetParam(), 1500, 900);
}

// The amounts are a quarter of the stock, rounded with halves going up: 6 gives 1.5 and so 2, 10
// gives 2.5 and so 3, 25 gives 6.25 and so 6. A stock of 1 still loses 1. Two keys appear twice,
// so the index is added to keep the test names unique, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    JourneyRobberyTable, JourneyRobberies,
    ::testing::Values(RobberyCase{1, "gold", 3000, 750, "You have been robbed of 750 grams gold!"},
                      RobberyCase{2, "HPpotions", 6, 2, "You have been robbed of 2 HP potions!"},
                      RobberyCase{3, "MPpotions", 10, 3, "You have been robbed of 3 MP potions!"},
                      RobberyCase{4, "KGofFood", 25, 6, "You have been robbed of 6 KG of food!"},
                      RobberyCase{2, "HPpotions", 1, 1, "You have been robbed of 1 HP potions!"},
                      // A stock whose quarter passes the draw's range takes at most its largest value.
                      RobberyCase{1, "gold", 9007199254740992.0, 2147483647,
                                  "You have been robbed of 2147483647 grams gold!"}),
    [](const auto& info) { return std::string(info.param.key) + std::to_string(info.index); });

TEST_F(JourneyEvents, ADrawAboveAQuarterIsRejectedAndTheGeneratorDecides) {
    enterJourney();
    placeCaravan(1500, 900);
    store().set("MPpotions", 6);
    // 60 selects a robbery, the first 3 the MP potions and the second 3 the amount.
    force({60, 3, 3});  // 3 is outside 1..2
    waitMs(1000);
    // The generator's own draw replaces the rejected one and may be 1 or 2, so 6 potions become 5
    // or 4. Both have to be accepted.
    const double left = number("MPpotions");
    EXPECT_TRUE(left == 4 || left == 5) << left;
}

// With nothing in stock there is no amount to take, so only the event and the kind are forced. The
// stock must stay at 0 and not go negative.
TEST_F(JourneyEvents, RobbingAnEmptyStockLeavesTheGamePausedWithoutAMessage) {
    enterJourney();
    placeCaravan(1500, 900);
    store().set("gold", 0);
    force({60, 1});
    waitMs(1000);
    EXPECT_TRUE(ctx().gamePaused());
    EXPECT_FALSE(continueVisible());
    EXPECT_EQ(number("gold"), 0);
}

// The same draw of 150 is tried at two places: on the road it changes nothing and does not pause,
// off the road it costs a day.
TEST_F(JourneyEvents, ARutCostsADayOffTheRoadAndNothingOnIt) {
    enterJourney();
    placeCaravan(300, 300);
    quietTicks(1);  // the scan finds the road; the next draw sees it
    force({150});
    waitMs(1000);
    EXPECT_EQ(journey().travel.days(), 0);
    EXPECT_FALSE(ctx().gamePaused());
    placeCaravan(1500, 900);
    // The draw goes by the surroundings found on an earlier tick. Without this quiet tick it would
    // still see the road the caravan has just left.
    quietTicks(1);
    force({150});
    waitMs(1000);
    EXPECT_EQ(journey().travel.days(), 1);
    // The lost day is charged like any other: food drops from 25 by 3.
    EXPECT_EQ(number("KGofFood"), 22);
    waitForPrint();
    EXPECT_EQ(consoleText(), "The caravan got stuck in a rut, it took|a day to take it out!");
}

TEST_F(JourneyEvents, AGoblinAttackHandsOverToTheLandmarkSceneWithItsPicture) {
    enterJourney();
    placeCaravan(1500, 900);
    quietTicks(1);
    // 205 selects the goblin attack and 2 its picture, which is the number in the file name
    // checked below.
    force({205, 2});
    waitMs(1000);
    EXPECT_TRUE(store().get("enteredattackedByAngryGoblynEvent").isTrue());
    EXPECT_EQ(store().get("backgroundImage").text(), "backgrounds/Angry-Goblin2.png");
    EXPECT_EQ(store().get("caravan").field("x").number(), 1500);  // the tick ended with the hand-over
}

// One way through the crossing: where the caravan meets the river, the state of heroine 3, the
// draw that decides, and the expected outcome.
struct RiverCase {
    const char* name;
    double x;           // the river box
    double crosserMP;   // heroine 3's MP; below 0: she is dead
    int draw;           // the draw after the first Continue
    const char* firstMessage;
    bool crosses;
    // Read only when `crosses` is true; cases that fail leave them at 0.
    double landX, landY;
    // Whether the attempt itself kills her. A case that starts with her dead passes the final
    // check with either value.
    bool crosserDies;
};

class JourneyRivers : public JourneyTest, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(JourneyRivers, TheCrossingTakesItsBranch) {
    const RiverCase c = GetParam();
    enterJourney();
    // The caravan must be moving first, or the later check that the river stops it would prove
    // nothing.
    faster(2);
    // A negative MP is only a marker in the table: it makes her dead and is never stored as her
    // MP.
    if (c.crosserMP < 0) (*heroine(3))["isAlive"] = false;
    else (*heroine(3))["MP"] = c.crosserMP;
    placeCaravan(c.x, 300, 0);
    tick();
    EXPECT_EQ(ctx().journey.pace, 0);
    waitForPrint();
    EXPECT_EQ(consoleText(), c.firstMessage);
    // Forced after the message and before Continue, because answering it takes the draw that
    // decides the crossing. Forced earlier, a tick could use it up.
    force({c.draw});
    tapContinue();
    // The outcome does not show at once, so positions are read only after this wait.
    waitMs(1600);
    if (c.crosses) {
        EXPECT_FLOAT_EQ(journey().caravan.x(), float(c.landX));
        EXPECT_FLOAT_EQ(journey().caravan.y(), float(c.landY));
        // The landing must reach the stored position as well as the drawn caravan, since both are
        // kept.
        EXPECT_DOUBLE_EQ(store().get("caravan").field("x").number(), c.landX);
    } else {
        EXPECT_DOUBLE_EQ(store().get("caravan").field("x").number(), c.x);
    }
    EXPECT_EQ(!quill::isAlive(heroine(3)), c.crosserDies || c.crosserMP < 0);
}

// The cases sit on the edges of each branch. With 50 MP or more she casts the spell, and a draw of
// 99 lands while 100 fails. With 40 MP she uses force, where 19 crosses and 20 kills her. Without
// her 49 crosses, and 50 drowns the party in a test below. The river at x = 900 leads to (400,
// 300), the one at 1000 to (1000, 400).
INSTANTIATE_TEST_SUITE_P(
    JourneyRiverTable, JourneyRivers,
    ::testing::Values(
        RiverCase{"spellLandsOnTheTown", 900, 100, 99,
                  "Trying to cross the river, Lily casts her teleport spell! it costs her 50MP", true, 400, 300, false},
        RiverCase{"spellLandsOnTheSecondExit", 1000, 50, 1,
                  "Trying to cross the river, Lily casts her teleport spell! it costs her 50MP", true, 1000, 400, false},
        RiverCase{"spellFails", 900, 100, 100,
                  "Trying to cross the river, Lily casts her teleport spell! it costs her 50MP", false, 0, 0, true},
        RiverCase{"littleMPCrosses", 1000, 40, 19,
                  "Lily doesn't have enough MP to cast the|spell. Attempting to cross using brute force...",
                  true, 1000, 400, false},
        RiverCase{"littleMPBackfires", 1000, 40, 20,
                  "Lily doesn't have enough MP to cast the|spell. Attempting to cross using brute force...",
                  false, 0, 0, true},
        RiverCase{"bruteForceCrosses", 1000, -1, 49, "Attempting to brute force your way thru|the river.", true,
                  1000, 400, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyEvents, TheSpellCostsFiftyMPAndTheTownIsEnteredNext) {
    enterJourney();
    placeCaravan(900, 300, 0);
    tick();
    force({5});
    tapContinue();
    // The cost is taken as soon as Continue is answered, before the caravan lands: 100 - 50 = 50.
    EXPECT_EQ(quill::heroineMP(heroine(3)), 50);
    waitMs(1600);
    // The landing square is the town's, so the next tick there finds it and brings up its message.
    quietTicks(1);
    waitForPrint();
    EXPECT_EQ(consoleText(), "Elven Town.");
}

// 50 is the lowest draw known here to fail without her, as 49 crosses in the table above. The
// whole party is lost, not just one heroine.
TEST_F(JourneyEvents, BruteForceWithoutTheCrosserCanDrownTheParty) {
    enterJourney();
    (*heroine(3))["isAlive"] = false;
    placeCaravan(900, 300, 0);
    tick();
    force({50});
    tapContinue();
    waitForPrint();
    EXPECT_EQ(consoleText(), "You drowned in the attempt.|||        GAME OVER");
    // Drowning in the river takes the caravan off the screen, whereas the sea below leaves it
    // showing.
    EXPECT_FALSE(journey().caravan.group().visible());
    tapContinue();
    frames(1);
    EXPECT_EQ(scene(), "GameOver");
}

// The sea offers no choice and takes no deciding draw: the tick that finds it stops the caravan
// and prints the end of the game directly.
TEST_F(JourneyEvents, TheSeaDrownsTheParty) {
    enterJourney();
    faster(1);
    placeCaravan(1100, 300, 0);
    tick();
    EXPECT_EQ(ctx().journey.pace, 0);
    waitForPrint();
    EXPECT_EQ(consoleText(), "You have drowned in the ocean.|||        GAME OVER");
    EXPECT_TRUE(journey().caravan.group().visible());
}

}  // namespace
}  // namespace journeytest
