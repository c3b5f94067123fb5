// Stars and shot charges, fireballs and freeze balls, killing with the live shot,
// and the hits that wear the life counter down.
#include "hunt/hunt_fixture.h"

namespace hunttest {
namespace {

class HuntShooting : public HuntTest {
protected:
    // Down onto the star at (10, 11); the bush at (10, 12) stops her there, facing
    // down with one charge, all before the first creature tick.
    void pickUpTheStarBelow() {
        key("down", engine::KeyPhase::down);
        frames(32);
        key("down", engine::KeyPhase::up);
        ASSERT_EQ(hunt().numberOfFireballs, 1);
        ASSERT_EQ(hunt().tom.direction, "down");
        ASSERT_FLOAT_EQ(mageY(), 11 * 64);
    }
    Layout starBelow(std::vector<PlacedCreature> creatures) {
        Layout l;
        l.bushes = {{10, 12}};
        l.stars = {{10, 11}};
        l.creatures = std::move(creatures);
        return l;
    }
    std::vector<std::string> sounds() { return eng().audio.takeSounds(); }
    engine::Image* liveShot() { return hunt().fireBall.get(); }
};

TEST_F(HuntShooting, AStarGivesOneChargeWithItsSound) {
    enterHunt(starBelow({{20, 3, 1}}));
    pickUpTheStarBelow();
    EXPECT_FALSE(hunt().powerups[0]->visible());
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/glissando.mp3"});
    press("down");  // blocked again on the same square: the star is gone
    EXPECT_EQ(hunt().numberOfFireballs, 1);
}

TEST_F(HuntShooting, AFireballCostsAChargeAndFliesFromOneSquareAhead) {
    enterHunt(starBelow({{20, 3, 1}}));
    pickUpTheStarBelow();
    sounds();
    press("space");
    EXPECT_EQ(hunt().numberOfFireballs, 0);
    engine::Image* ball = liveShot();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->path(), "img/tmp-fireball.png");
    EXPECT_FLOAT_EQ(ball->width(), 192);
    EXPECT_TRUE(ball->pixelArt());
    EXPECT_FLOAT_EQ(ball->x(), 640);
    EXPECT_NEAR(ball->y(), 12 * 64, 3);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/fuego.mp3"});
    // To y = 2500 at an even speed over 500 + 15000 ms.
    waitMs(7750 - 17);
    EXPECT_NEAR(ball->y(), (768 + 2500) / 2.0, 10);
    waitMs(8000);
    EXPECT_FLOAT_EQ(ball->y(), 2500);
    EXPECT_TRUE(ball->visible());
}

TEST_F(HuntShooting, WithoutChargesSheShootsFreezeBallsWithoutLimit) {
    enterHunt();
    press("right");
    sounds();
    for (int i = 0; i < 3; ++i) {
        press("x");
        engine::Image* ball = liveShot();
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->path(), "img/tmp-frezeball.png");
        EXPECT_FLOAT_EQ(ball->width(), 64);
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio/Ice.mp3"});
    }
    engine::Image* ball = liveShot();
    waitMs(250);
    EXPECT_NEAR(ball->alpha(), 0.5, 0.05);
    EXPECT_TRUE(ball->visible());
    waitMs(300);
    EXPECT_FALSE(ball->visible());
    EXPECT_EQ(hunt().numberOfFireballs, 0);
}

TEST_F(HuntShooting, BeforeHerFirstStepAShotMakesNothing) {
    enterHunt();
    press("space");
    EXPECT_EQ(liveShot(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/Ice.mp3"});
    hunt().numberOfFireballs = 2;
    press("space");
    EXPECT_EQ(liveShot(), nullptr);
    EXPECT_EQ(hunt().numberOfFireballs, 1);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(HuntShooting, TheFireControlShootsAtOnceAndRepeatsWhileHeld) {
    enterHunt();
    press("left");
    sounds();
    touchCentre(engine::TouchPhase::began, *hunt().fireButton);
    waitMs(1250);
    touchCentre(engine::TouchPhase::ended, *hunt().fireButton);
    waitMs(1500);
    EXPECT_EQ(sounds().size(), 3u);  // at once, at 600 and at 1200 ms
}

TEST_F(HuntShooting, AFireballKillsACreatureWhenItAsksForAStep) {
    enterHunt(starBelow({{11, 13, 1}, {20, 3, 3}}));
    pickUpTheStarBelow();
    tapText("[PAUSE]");
    press("space");  // shots fly while paused, but nothing asks for a step
    waitMs(1300);
    EXPECT_TRUE(hunt().enemies[0]->alive());
    tapText("[START]");
    sounds();
    forceTicks({4, 3});  // the slime steps down, still in the ball's reach; the ghost up
    waitMs(650);
    EXPECT_FALSE(hunt().enemies[0]->alive());
    EXPECT_FALSE(hunt().enemies[0]->group->visible());
    EXPECT_TRUE(hunt().enemies[1]->alive());
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/Dead.mp3"});
    EXPECT_EQ(scene(), "thornhop");
}

TEST_F(HuntShooting, ANewShotDisarmsOneStillInFlight) {
    enterHunt(starBelow({{11, 13, 1}, {20, 3, 3}}));
    pickUpTheStarBelow();
    press("space");
    engine::Image* fire = liveShot();
    press("space");  // no charge left: a freeze ball, clear of the slime, disarms the fireball
    EXPECT_NE(liveShot(), fire);
    EXPECT_EQ(liveShot()->path(), "img/tmp-frezeball.png");
    forceTicks({4, 3});
    waitMs(650);
    EXPECT_TRUE(fire->visible());
    EXPECT_TRUE(hunt().enemies[0]->alive());
}

TEST_F(HuntShooting, ACreatureOnHerSquareHitsTwicePerTick) {
    Layout l;
    l.bushes = {{10, 9}};
    l.creatures = {{11, 10, 2}};
    enterHunt(l);
    forceTicks({2, 3, 3, 3});  // left onto her square, then up into the bush above
    waitMs(650);
    EXPECT_EQ(hunt().lifePerecentage, 100);  // a neighbour does not touch her
    waitMs(600);
    EXPECT_FLOAT_EQ(hunt().enemies[0]->group->x(), 640);
    EXPECT_EQ(hunt().lifePerecentage, 90);
    EXPECT_FLOAT_EQ(hunt().lifeBlue->width(), 192 * 0.9f);
    waitMs(600);
    EXPECT_EQ(hunt().lifePerecentage, 80);
    press("right");  // she walks away before the next tick
    waitMs(600);
    EXPECT_EQ(hunt().lifePerecentage, 80);
}

}  // namespace
}  // namespace hunttest
