// The journey and the landmark scene together: each hand-over, what the scene
// tells, and what the journey does when the scene goes back to it.
#include <tuple>

#include "landmarks/landmark_fixture.h"

namespace landmarktest {
namespace {

class LandmarkJourney : public LandmarkTest {
protected:
    // Drives onto the box at (x, y) and answers the journey's arrival message.
    void arriveAt(double x, double y) {
        enterJourney();
        faster(2);
        placeCaravan(x, y, 0);
        force({5000});
        waitMs(1000);
        tapContinue();
        frames(1);
    }
    // Lets the landmark's text print and taps the Continue after it.
    void readAndContinue() {
        waitForLongPrint();
        tapContinue();
        frames(2);
    }
};

TEST_F(LandmarkJourney, AMountainIsToldAndTheJourneyGoesOnFromItsExit) {
    arriveAt(400, 600);
    ASSERT_EQ(scene(), "showLandmark");
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/QuillmarshOpening.mp3");
    waitForLongPrint();
    EXPECT_EQ(consoleText(), "Welcome to Maelstrom Peak!");
    EXPECT_TRUE(store().get("enteredMountain1").isTrue());  // the scene leaves the flag to the journey
    tapContinue();
    frames(2);
    ASSERT_EQ(scene(), "mainGameScreen");
    EXPECT_FALSE(store().get("enteredMountain1").isTrue());
    EXPECT_FLOAT_EQ(journey().caravan.x(), 400);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 700);
    EXPECT_FALSE(ctx().gamePaused());
}

TEST_F(LandmarkJourney, TheFrozenTundraIsADefeat) {
    enterJourney();
    eng().audio.playTheme("audio/town.mp3");
    journey().travel.setDays(15);
    placeCaravan(300, 600);
    tick();
    frames(1);
    ASSERT_EQ(scene(), "showLandmark");
    EXPECT_FALSE(eng().audio.music().has_value());
    waitForLongPrint();
    EXPECT_EQ(consoleText(),
              "The trip took more than 14 days, the Northen Tundra froze over,|You can't reach yoru destination|||"
              "         GAME OVER");
    tapContinue();
    frames(2);
    EXPECT_EQ(scene(), "GameOver");
}

struct EndingCase {
    double x;
    const char* flag;
};

class LandmarkJourneyEndings : public LandmarkJourney, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LandmarkJourneyEndings, AnEndingRollsItsCreditsThenTheMenuComes) {
    arriveAt(GetParam().x, 600);
    ASSERT_EQ(scene(), "showLandmark");
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/ending.mp3");
    readAndContinue();
    EXPECT_EQ(scene(), "menu");
    EXPECT_FALSE(store().get(GetParam().flag).isTrue());
    // The journey passes through on its way to the menu and leaves the credits' music on.
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/ending.mp3");
}

INSTANTIATE_TEST_SUITE_P(LandmarkJourneyEndingTable, LandmarkJourneyEndings,
                         ::testing::Values(EndingCase{500, "enteredMainGameEnding"},
                                           EndingCase{800, "enteredAlternateGameEnding"}),
                         [](const auto& info) { return std::string(info.param.flag); });

struct BattleCase {
    const char* name;
    bool warriorAlive;
    double warriorMP;
    double priestessMP;
    std::deque<int> draws;  // the battle's spell draws
    bool lost;
    bool warriorAliveAfter;
    double warriorMPAfter, priestessMPAfter;
};

class LandmarkJourneyBattles : public LandmarkJourney, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(LandmarkJourneyBattles, TheOutcomeIsCarriedBackIntoTheJourney) {
    const BattleCase& c = GetParam();
    enterJourney();
    (*heroine(2))["isAlive"] = c.warriorAlive;
    (*heroine(2))["MP"] = c.warriorMP;
    (*heroine(4))["MP"] = c.priestessMP;
    placeCaravan(1500, 900);
    quietTicks(1);
    std::deque<int> draws = {205, 2};  // the goblin attack, its second picture
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    force(draws);
    waitMs(1000);
    frames(1);
    ASSERT_EQ(scene(), "showLandmark");
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/Boooo-Remastered.mp3");
    EXPECT_EQ(eng().random.forcedCount(), 0u);  // every spell drew once
    EXPECT_EQ(store().get("warriodGirlDies").isTrue(), c.warriorAliveAfter);
    EXPECT_EQ(number("warriodGirlMP"), c.warriorMPAfter);
    EXPECT_EQ(number("priestGirlMP"), c.priestessMPAfter);
    EXPECT_EQ(store().get("completlyFailed").isTrue(), c.lost);
    readAndContinue();
    if (c.lost) {
        EXPECT_EQ(scene(), "GameOver");
        return;
    }
    ASSERT_EQ(scene(), "mainGameScreen");
    EXPECT_EQ(quill::isAlive(heroine(2)), c.warriorAliveAfter);
    EXPECT_EQ(quill::heroineMP(heroine(2)), c.warriorMPAfter);
    EXPECT_EQ(quill::heroineMP(heroine(4)), c.priestessMPAfter);
    EXPECT_FLOAT_EQ(journey().caravan.x(), 1500);  // where it was attacked
    EXPECT_FLOAT_EQ(journey().caravan.y(), 900);
    EXPECT_FALSE(ctx().gamePaused());
}

INSTANTIATE_TEST_SUITE_P(
    LandmarkJourneyBattleTable, LandmarkJourneyBattles,
    ::testing::Values(BattleCase{"WarriorDrivesItOff", true, 100, 100, {15}, false, true, 70, 100},
                      BattleCase{"WarriorDiesPriestessDrivesItOff", true, 100, 100, {14, 27}, false, false, 100, 70},
                      BattleCase{"DeadWarriorPriestessDrivesItOff", false, 100, 30, {27}, false, false, 100, 0},
                      BattleCase{"BothSpellsFail", true, 100, 100, {14, 26}, true, false, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A quick second tap on the arrival message's Continue lands on the landmark
// scene's own Continue, before or just after its text has begun: it may hurry
// the text but never skip it.
struct DoubleTapCase {
    const char* name;
    double x;
    const char* told;  // how the landmark's text begins once printed (the credits scroll: none)
};

class LandmarkDoubleTap : public LandmarkJourney,
                          public ::testing::WithParamInterface<std::tuple<DoubleTapCase, double>> {};

TEST_P(LandmarkDoubleTap, TheLandmarksTextIsToldWhole) {
    const auto& [c, gapMs] = GetParam();
    enterJourney();
    faster(2);
    placeCaravan(c.x, 600, 0);
    force({5000});
    waitMs(1000);
    waitForPrint();
    engine::ObjectRef control = store().get("lblContinue").object();
    ASSERT_TRUE(control && control->effectivelyVisible());
    const engine::Bounds b = control->contentBounds();
    const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    eng().input.tap(x, y);  // the first tap answers the arrival message
    waitMs(gapMs);
    ASSERT_EQ(scene(), "showLandmark");
    eng().input.tap(x, y);  // the second, where the new Continue stands
    frames(2);
    waitForLongPrint();
    EXPECT_EQ(scene(), "showLandmark");
    EXPECT_FALSE(trimmedRows().empty());
    if (c.told) {
        EXPECT_EQ(consoleText().rfind(c.told, 0), 0u) << consoleText();
    }
    tapContinue();
    frames(2);
    EXPECT_NE(scene(), "showLandmark");
}

INSTANTIATE_TEST_SUITE_P(
    LandmarkDoubleTapTable, LandmarkDoubleTap,
    ::testing::Combine(::testing::Values(DoubleTapCase{"Mountain", 400, "Welcome to Maelstrom Peak!"},
                                         DoubleTapCase{"MainEnding", 500, nullptr}),
                       ::testing::Values(17.0, 50.0, 100.0, 150.0, 250.0)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(int(std::get<1>(info.param))) + "ms";
    });

// Entered straight after another text has ended, each kind of landmark ignores a
// tap that comes before its text has begun.
class LandmarkEarlyTap : public LandmarkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LandmarkEarlyTap, DoesNotSkipTheText) {
    enterLandmark(GetParam());
    engine::ObjectRef control = store().get("lblContinue").object();
    ASSERT_TRUE(control && control->effectivelyVisible());
    press(*control.get());
    frames(1);
    EXPECT_EQ(scene(), "showLandmark");
    EXPECT_TRUE(app.console().charTimerRunning());
    waitForLongPrint();
    EXPECT_FALSE(trimmedRows().empty());
    EXPECT_EQ(scene(), "showLandmark");
}

INSTANTIATE_TEST_SUITE_P(LandmarkEarlyTapTable, LandmarkEarlyTap,
                         ::testing::Values("backgrounds/frozen-tundra.png", "backgrounds/Angry-Goblin1.png",
                                           "backgrounds/Maelstrom-Peak.png", "backgrounds/crown-of-eternity.png"));

}  // namespace
}  // namespace landmarktest
