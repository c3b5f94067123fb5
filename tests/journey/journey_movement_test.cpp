// The journey's build, the opening message, the pace buttons, movement, steering
// and the speed factor, against the whole game on a small fixture level.
#include <cmath>

#include "journey/journey_fixture.h"

namespace journeytest {
namespace {

using JourneyMovement = JourneyTest;

TEST_F(JourneyMovement, OpensWithTheMessageThenContinueStartsPlayAtTheStartPoint) {
    enterJourney("normal", "English", false);
    EXPECT_EQ(scene(), "mainGameScreen");
    EXPECT_TRUE(ctx().gamePaused());
    EXPECT_TRUE(store().get("gamePaused").isTrue());
    EXPECT_NE(findText("[Unpause]"), nullptr);
    EXPECT_NE(findText("0 Days Passed"), nullptr);
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/into-the-battle.mp3"));
    waitMs(2500);
    EXPECT_EQ(app.console().grid().rows()[1].substr(0, 29), "Stear the caravan carefully, ");
    waitForPrint();
    EXPECT_NE(consoleText().find("Tundra\" freezes over..."), std::string::npos);
    EXPECT_EQ(consoleText().find("over...."), std::string::npos);  // the last character stays unseen
    EXPECT_FALSE(store().get("gameStarted").isTrue());

    tapContinue();
    EXPECT_TRUE(store().get("gameStarted").isTrue());
    EXPECT_FALSE(ctx().gamePaused());
    EXPECT_NE(findText("[Pause]"), nullptr);
    EXPECT_FALSE(continueVisible());
    EXPECT_FLOAT_EQ(journey().caravan.x(), 100);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 900);
    EXPECT_FLOAT_EQ(journey().caravan.heading(), 45);
    EXPECT_EQ(ctx().journey.pace, 0);
}

TEST_F(JourneyMovement, PaceStepsByHalvesWithoutUpperLimitAndNeverBelowZero) {
    enterJourney();
    faster(10);
    EXPECT_DOUBLE_EQ(ctx().journey.pace, 5);
    slower(9);
    EXPECT_DOUBLE_EQ(ctx().journey.pace, 0.5);
    EXPECT_FALSE(journey().restingMenu.visible());
    slower();
    EXPECT_DOUBLE_EQ(ctx().journey.pace, 0);
    EXPECT_TRUE(journey().restingMenu.visible());
    slower();
    EXPECT_DOUBLE_EQ(ctx().journey.pace, 0);
    EXPECT_TRUE(journey().restingMenu.visible());
    faster();
    EXPECT_FALSE(journey().restingMenu.visible());
}

struct MoveCase {
    double arcX, pace, dx, dy;
};

class JourneyMoveTable : public JourneyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(JourneyMoveTable, OneUnitPerTickPerPaceAlongTheArcsHeading) {
    const MoveCase c = GetParam();
    enterJourney();
    // Steering: a touch that begins on the arc and moves sets the heading to its x.
    engine::Image& arc = *journey().controls.arc;
    eng().input.touch({engine::TouchPhase::began, 750, 50, 750, 50});
    eng().input.touch({engine::TouchPhase::moved, float(c.arcX), 50, 750, 50});
    eng().input.touch({engine::TouchPhase::ended, float(c.arcX), 50, 750, 50});
    EXPECT_FLOAT_EQ(arc.x(), float(c.arcX));
    EXPECT_FLOAT_EQ(arc.y(), 50);
    EXPECT_DOUBLE_EQ(store().get("caravan").field("rotation").number(), c.arcX);
    placeCaravan(1500, 900, c.arcX);  // off every box
    faster(int(c.pace / 0.5));
    quietTicks(3);
    EXPECT_NEAR(store().get("caravan").field("x").number(), 1500 + 3 * c.dx, 1e-9);
    EXPECT_NEAR(store().get("caravan").field("y").number(), 900 + 3 * c.dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(JourneyHeadings, JourneyMoveTable,
                         ::testing::Values(MoveCase{90, 1, 1, 0}, MoveCase{450, 1, 1, 0}, MoveCase{180, 1, 0, 1},
                                           MoveCase{360, 2, 0, -2}, MoveCase{720, 0.5, 0, -0.5},
                                           MoveCase{270, 1.5, -1.5, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(JourneyMovement, SteeringWhilePausedTurnsTheArrowAtOnceButTheCaravanWaits) {
    enterJourney();
    placeCaravan(1500, 900, 0);
    faster(2);
    quietTicks(1);  // the caravan now stands where the store says
    EXPECT_NEAR(store().get("caravan").field("y").number(), 899, 1e-9);
    press(*findText("[Pause]"));
    EXPECT_TRUE(ctx().gamePaused());
    eng().input.touch({engine::TouchPhase::began, 750, 50, 750, 50});
    eng().input.touch({engine::TouchPhase::moved, 180, 50, 750, 50});
    EXPECT_FLOAT_EQ(journey().caravan.heading(), 180);
    quietTicks(2);
    EXPECT_NEAR(store().get("caravan").field("y").number(), 899, 1e-4);
    EXPECT_DOUBLE_EQ(store().get("caravan").field("rotation").number(), 180);
    press(*findText("[Unpause]"));
    quietTicks(1);
    EXPECT_NEAR(store().get("caravan").field("y").number(), 900, 1e-4);
}

TEST_F(JourneyMovement, SlowSpeedFactorHalvesTheGameLoopAndTheDays) {
    start(1);
    frames(1);
    store().set("speed", "2");
    store().set("language", "English");
    quill::applyDifficulty(store(), quill::difficulties()[1]);
    eng().scenes.gotoScene("mainGameScreen");
    frames(2);
    tapContinue();
    placeCaravan(1500, 900, 90);
    faster(2);
    eng().random.force(std::deque<int>(80, 5000));
    waitMs(1990);
    const double before = store().get("caravan").field("x").number();
    waitMs(2000);
    EXPECT_NEAR(store().get("caravan").field("x").number() - before, 1, 1e-9);  // one tick in 2 s
    EXPECT_EQ(journey().travel.days(), 0);
    waitMs(120000 - eng().clock.now() + 100);
    EXPECT_EQ(journey().travel.days(), 1);
}

TEST_F(JourneyMovement, TheCaravanAnimationRunsAtTheOnePerPaceRate) {
    enterJourney();
    EXPECT_EQ(journey().caravan.visibleFrame(), 1);
    faster(2);  // pace 1: a frame a second
    waitMs(1000);
    EXPECT_EQ(journey().caravan.visibleFrame(), 2);
    waitMs(7000);
    EXPECT_EQ(journey().caravan.visibleFrame(), 1);
    slower(2);
    waitMs(3000);
    EXPECT_EQ(journey().caravan.visibleFrame(), 1);
}

// A rule that stops the caravan stops its animation too: the frame on screen
// stays, as when the player slows to 0.
struct StopCase {
    const char* name;
    double x, y;        // a box of the fixture level that sets the pace to 0
    bool continueFirst;  // the rule stops the caravan once its message is closed
};

class JourneyRuleStops : public JourneyTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(JourneyRuleStops, TheFramesStandStillWhenARuleSetsThePaceToZero) {
    const StopCase c = GetParam();
    enterJourney();
    placeCaravan(1500, 900, 90);
    faster(4);  // pace 2: a frame every 500 ms
    ASSERT_TRUE(journey().caravan.animating());
    if (c.x < 0) {
        store().set("NumberOfUnicorns", 0);  // the last unicorn gone
        frames(2);
    } else {
        placeCaravan(c.x, c.y);
        force({5000, 1});  // no event; a river's spell succeeds
        waitMs(1000);
        if (c.continueFirst) tapContinue();
    }
    EXPECT_EQ(ctx().journey.pace, 0);
    EXPECT_FALSE(journey().caravan.animating());
    const int frame = journey().caravan.visibleFrame();
    waitMs(2000);
    EXPECT_EQ(journey().caravan.visibleFrame(), frame);
}

INSTANTIATE_TEST_SUITE_P(JourneyRuleStopTable, JourneyRuleStops,
                         ::testing::Values(StopCase{"teleporter", 1200, 300, false},
                                           StopCase{"landmark", 400, 600, false},
                                           StopCase{"river", 900, 300, false},
                                           StopCase{"sea", 1100, 300, false},
                                           StopCase{"treasure", 1300, 300, true},
                                           StopCase{"noUnicornsLeft", -1, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag past either edge leaves the whole arc on screen, where a touch reaches
// it again, and the heading is where the arc stands; every heading stays in reach.
TEST_F(JourneyMovement, TheArcStaysOnScreenAndReachableWhereverItIsDragged) {
    enterJourney();
    engine::Image& arc = *journey().controls.arc;
    const struct {
        float dragTo, arcX;
    } cases[] = {{-200, 80}, {2000, 1644}, {90, 90}, {1644, 1644}, {80, 80}, {500, 500}};
    for (const auto& c : cases) {
        const float from = arc.x();
        eng().input.touch({engine::TouchPhase::began, from, 50, from, 50});
        eng().input.touch({engine::TouchPhase::moved, c.dragTo, 50, from, 50});
        eng().input.touch({engine::TouchPhase::ended, c.dragTo, 50, from, 50});
        EXPECT_FLOAT_EQ(arc.x(), c.arcX) << c.dragTo;
        EXPECT_FLOAT_EQ(journey().caravan.heading(), c.arcX) << c.dragTo;
        EXPECT_DOUBLE_EQ(store().get("caravan").field("rotation").number(), c.arcX) << c.dragTo;
    }
    // Within the arc's reach, from its left edge on, every heading of a full turn
    // can be dragged to: each drag here goes on from where the last one left it.
    for (float heading = 80; heading <= 80 + 360; heading += 45) {
        const float from = arc.x();
        eng().input.touch({engine::TouchPhase::began, from, 50, from, 50});
        eng().input.touch({engine::TouchPhase::moved, heading, 50, from, 50});
        eng().input.touch({engine::TouchPhase::ended, heading, 50, from, 50});
        EXPECT_FLOAT_EQ(journey().caravan.heading(), heading);
    }
}

}  // namespace
}  // namespace journeytest
