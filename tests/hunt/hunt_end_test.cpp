// The three ends of a hunt: the stage clear with its catch, the loss that ends
// the game, and leaving by "[<<]"; and the whole way there and back from the journey.
#include "core/value.h"
#include "driver/driver_session.h"
#include "hunt/hunt_fixture.h"
#include "journey/save_game.h"
#include "journey/journey_fixture.h"

namespace hunttest {
namespace {

class HuntEnd : public HuntTest {
protected:
    // Faces down from (10, 11) with one charge, the bush at (10, 12) below her.
    Layout aroundTheBall(std::vector<int> kinds) {
        // The squares the ball reaches from its first moment, clear of her and the bush.
        const Placed reach[] = {{9, 11}, {11, 11}, {9, 12}, {11, 12}, {9, 13}, {10, 13}, {11, 13}};
        Layout l;
        l.bushes = {{10, 12}};
        l.stars = {{10, 11}};
        l.creatures.clear();
        for (std::size_t i = 0; i < kinds.size(); ++i) l.creatures.push_back({reach[i].column, reach[i].row, kinds[i]});
        return l;
    }
    void shootDownAtTheCreatures() {
        key("down", engine::KeyPhase::down);
        frames(32);
        key("down", engine::KeyPhase::up);
        ASSERT_EQ(hunt().numberOfFireballs, 1);
        tapText("[PAUSE]");  // no creature steps away first
        press("space");
        tapText("[START]");
    }
    // A creature moved onto her square, then the bush above keeps it there.
    void standOnHer() {
        Layout l;
        l.bushes = {{10, 9}};
        l.creatures = {{11, 10, 3}};
        enterHunt(l);
        forceTicks(std::deque<int>{2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    }
};

struct CatchCase {
    std::vector<int> kinds;
    double kg;
};
class HuntCatch : public HuntEnd, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(HuntCatch, KillingTheLastCreatureBringsSixKilogramsPerSlimeBack) {
    enterHunt(aroundTheBall(GetParam().kinds), 100);
    shootDownAtTheCreatures();
    forceTicks(std::deque<int>(7, 4));
    waitMs(650);
    EXPECT_EQ(scene(), "mainGameScreen");
    EXPECT_EQ(store().get("KGofFood").number(), 25 + GetParam().kg);
    EXPECT_EQ(quill::heroineMP(quill::heroine(store(), 1)), 70);  // the price stays paid
}
INSTANTIATE_TEST_SUITE_P(HuntCatchTable, HuntCatch,
                         ::testing::Values(CatchCase{{1}, 6}, CatchCase{{2}, 6}, CatchCase{{3}, 0},
                                           CatchCase{{3, 3}, 0}, CatchCase{{1, 3, 2}, 12},
                                           CatchCase{{1, 1, 2, 2, 1, 2, 1}, 42}));

// Food that a save may hold, next to the largest count a number keeps exactly:
// the catch must not lift it to a value the next Load refuses.
TEST_F(HuntEnd, TheCatchStopsAtTheLargestCountASaveHolds) {
    enterHunt(aroundTheBall({1}));
    const double limit = double(engine::largestExactCount);
    store().set("KGofFood", limit - 2);
    hunt().enemies[0]->group->setVisible(false);
    hunt().checkForStangeClear();
    EXPECT_EQ(store().get("KGofFood").number(), limit);
    EXPECT_EQ(quill::unsavableValueFault("KGofFood", store().get("KGofFood").number()), "");
}

TEST_F(HuntEnd, TheClearHidesEverythingAndStopsTheMusicBeforeLeaving) {
    enterHunt(aroundTheBall({1, 3}));
    quill::Hunt& h = hunt();
    h.enemies[0]->group->setVisible(false);
    h.checkForStangeClear();  // one still alive: nothing happens
    EXPECT_FALSE(app.context().gameover);
    h.enemies[1]->group->setVisible(false);
    h.checkForStangeClear();
    EXPECT_TRUE(app.context().gameover);
    EXPECT_FALSE(h.tom.group->visible());
    EXPECT_FALSE(h.kitchen[0]->visible());
    EXPECT_FALSE(h.leftArrow->visible());
    EXPECT_FALSE(h.lifeBlue->visible());
    EXPECT_FALSE(h.collisionReadout->visible());
    EXPECT_FALSE(h.creatureTick.active());
    EXPECT_EQ(eng().audio.music(), std::nullopt);
    EXPECT_EQ(store().get("KGofFood").number(), 25 + 6);
    frames(1);
    EXPECT_EQ(scene(), "mainGameScreen");
}

TEST_F(HuntEnd, TheEighteenthHitLeavesHerCollapsedThenTheGameIsOver) {
    standOnHer();
    waitMs(650 + 600 * 8);  // ticks 2 to 9: sixteen hits
    EXPECT_EQ(hunt().lifePerecentage, 20);
    EXPECT_FALSE(app.context().gameover);
    waitMs(600);
    EXPECT_TRUE(app.context().gameover);
    EXPECT_EQ(hunt().lifePerecentage, 0);
    EXPECT_FLOAT_EQ(hunt().lifeBlue->width(), 0);
    EXPECT_EQ(mageImage(), "img/mageFacingLeftCollapsed.png");  // no facing yet
    EXPECT_FALSE(hunt().creatureTick.active());
    tapText("[<<]");  // does nothing after a loss
    press("left");    // nor do the keys
    waitMs(2900);
    EXPECT_EQ(scene(), "thornhop");
    EXPECT_EQ(mageImage(), "img/mageFacingLeftCollapsed.png");
    eng().audio.takeSounds();
    waitMs(200);
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_EQ(eng().audio.takeSounds(), std::vector<std::string>{"audio/Gameover.mp3"});
    EXPECT_EQ(eng().audio.music(), std::nullopt);
    EXPECT_EQ(store().get("KGofFood").number(), 25);
}

// In the seconds before the game-over screen the pause and "[<<]" do nothing, and
// show it: half opacity, and the pause no longer flips to "[START]". Read through
// the driver's `objects`, as a player sees them.
TEST_F(HuntEnd, AfterTheLossThePauseAndTheBackControlShowTheyAreUnavailable) {
    standOnHer();
    const auto look = [this](const std::string& text) {
        return drivertest::topmostWith(drivertest::drive(app, "objects").back(), "text", text);
    };
    ASSERT_TRUE(look("[PAUSE]"));
    EXPECT_EQ((*look("[PAUSE]"))["alpha"], 1);
    waitMs(650 + 600 * 9);
    ASSERT_TRUE(app.context().gameover);
    for (const char* control : {"[PAUSE]", "[<<]"}) {
        ASSERT_TRUE(look(control)) << control;
        EXPECT_EQ((*look(control))["alpha"], 0.5) << control;
    }
    EXPECT_EQ(drivertest::drive(app, "tap [PAUSE]").back()["ok"], true);
    EXPECT_FALSE(hunt().gamePausedThornhop);
    EXPECT_TRUE(look("[PAUSE]"));
    EXPECT_FALSE(look("[START]"));
    waitMs(3000);
    EXPECT_EQ(scene(), "GameOver");
}

TEST_F(HuntEnd, AHitThatLosesInTheShotTestStopsHerRequestWhereSheStands) {
    Layout l;
    l.bushes = {{9, 10}, {11, 9}};
    l.creatures = {{11, 10, 3}};
    enterHunt(l);
    forceTicks(std::deque<int>(10, 3));  // the ghost keeps bumping into the bush above it
    press("left");                        // turns her towards the bush on her left
    press("x");                           // a live shot: creatures ahead of a step now hit her
    hunt().lifePerecentage = 15;
    press("right");  // one square on she would touch the ghost: the eighteenth hit
    EXPECT_TRUE(app.context().gameover);
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_EQ(hunt().tom.direction, "left");
    EXPECT_EQ(mageImage(), "img/mageFacingLeftCollapsed.png");
}

// A slime on her square deals the seventeenth and eighteenth hit in its step,
// and a live shot touches it one square on: the loss stands, with no kill, no
// clear, no glide, and no step of the creatures after it in the same tick.
TEST_F(HuntEnd, OnceAHitHasLostTheHuntNothingMoreHappensInIt) {
    Layout l;
    l.bushes = {{10, 9}};
    l.creatures = {{11, 10, 1}, {20, 3, 2}};
    enterHunt(l);
    forceTicks(std::deque<int>{2, 4});  // the first onto her square, the second down
    waitMs(650 + 500);
    quill::Hunt& h = hunt();
    quill::HuntCreature& onHer = *h.enemies[0];
    quill::HuntCreature& other = *h.enemies[1];
    ASSERT_FLOAT_EQ(onHer.group->x(), 640);
    ASSERT_EQ(other.direction, "down");
    const float otherY = other.group->y();
    h.lifePerecentage = 20;  // sixteen hits taken
    engine::Image* shot = eng().stage.newImage(*h.shots, "img/tmp-fireball.png", 640, 640, 192, 192);
    h.fireBall = shot->handle<engine::Image>();
    forceTicks(std::deque<int>{3, 1});  // the first up (into the bush), the second right
    waitMs(600);
    EXPECT_EQ(store().get("KGofFood").number(), 25);
    ASSERT_EQ(scene(), "thornhop");  // no clear took the board away
    EXPECT_TRUE(app.context().gameover);
    EXPECT_TRUE(onHer.alive());
    EXPECT_EQ(mageImage(), "img/mageFacingLeftCollapsed.png");
    EXPECT_EQ(other.direction, "down");
    waitMs(600);
    EXPECT_FLOAT_EQ(onHer.group->y(), 640);
    EXPECT_FLOAT_EQ(other.group->y(), otherY);
    EXPECT_EQ(scene(), "thornhop");
    EXPECT_EQ(store().get("KGofFood").number(), 25);
    waitMs(2500);
    EXPECT_EQ(scene(), "GameOver");
    EXPECT_EQ(store().get("KGofFood").number(), 25);
}

// The clear ends the hunt too: a hit or a clear test after it changes nothing.
TEST_F(HuntEnd, AfterTheLossNeitherAHitNorAClearCounts) {
    enterHunt(aroundTheBall({1}));
    quill::Hunt& h = hunt();
    h.gameOver();
    h.handleRatCollision(*h.enemies[0]);
    EXPECT_EQ(h.lifePerecentage, 0);
    h.enemies[0]->group->setVisible(false);
    h.checkForStangeClear();
    frames(1);
    EXPECT_EQ(scene(), "thornhop");
    EXPECT_EQ(store().get("KGofFood").number(), 25);
}

TEST_F(HuntEnd, SheCollapsesTowardsHerFacing) {
    const std::pair<const char*, const char*> cases[] = {{"right", "img/mageFacingRightCollapsed.png"},
                                                         {"up", "img/mageFacingRightCollapsed.png"},
                                                         {"down", "img/mageFacingLeftCollapsed.png"},
                                                         {"left", "img/mageFacingLeftCollapsed.png"}};
    for (auto [direction, image] : cases) {
        enterHunt();
        hunt().tom.direction = direction;
        hunt().gameOver();
        EXPECT_EQ(mageImage(), image) << direction;
    }
}

TEST_F(HuntEnd, LeavingByTheBackControlBringsNoFoodEvenWithOnlyAGhostLeft) {
    enterHunt(aroundTheBall({1, 3}));
    hunt().enemies[0]->group->setVisible(false);  // the slime already killed
    pressLabel("[<<]");
    EXPECT_TRUE(app.context().gameover);
    EXPECT_EQ(eng().audio.music(), std::nullopt);
    frames(1);
    EXPECT_EQ(scene(), "mainGameScreen");
    EXPECT_EQ(store().get("KGofFood").number(), 25);
    EXPECT_EQ(quill::heroineMP(quill::heroine(store(), 1)), 70);
}

TEST_F(HuntEnd, TheBackControlWorksWhilePaused) {
    enterHunt();
    tapText("[PAUSE]");
    tapText("[<<]");
    frames(1);
    EXPECT_EQ(scene(), "mainGameScreen");
}

TEST_F(HuntEnd, AtTheSlowSettingTheLossWaitsSixSeconds) {
    enterHunt({}, 100, 2);
    hunt().gameOver();
    waitMs(5900);
    EXPECT_EQ(scene(), "thornhop");
    waitMs(200);
    EXPECT_EQ(scene(), "GameOver");
}

// From the journey's resting menu to the board and back: the journey keeps the
// party as the hunt left it and the caravan where it stood.
class HuntFromJourney : public journeytest::JourneyTest {};

TEST_F(HuntFromJourney, TheJourneyHandsOverAndTakesThePartyBack) {
    enterJourney();
    slower();
    ASSERT_TRUE(journey().restingMenu.visible());
    const double x = journey().pose().x, y = journey().pose().y;
    (*heroine(3))["HP"] = 42;
    press(*journey().layers.resting->children()[10]);  // "Hunt"
    frames(1);
    ASSERT_EQ(scene(), "thornhop");
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/Boooo-Remastered.mp3"));
    EXPECT_EQ(number("mainCharMPAfterHunting"), 70);
    tapText("[<<]");
    frames(2);
    ASSERT_EQ(scene(), "mainGameScreen");
    EXPECT_FALSE(store().get("wentHunting").isTrue());
    EXPECT_EQ(quill::heroineMP(heroine(1)), 70);
    EXPECT_EQ(quill::heroineHP(heroine(3)), 42);
    EXPECT_DOUBLE_EQ(journey().pose().x, x);
    EXPECT_DOUBLE_EQ(journey().pose().y, y);
    EXPECT_FALSE(ctx().gameover);
}

}  // namespace
}  // namespace hunttest
