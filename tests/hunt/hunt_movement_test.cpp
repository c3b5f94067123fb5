// The mage's steps: keys, holding, bushes, the edge, the walking frames, the
// speed factor, the on-screen arrows and their repeats, and the pause.
#include "driver/driver_session.h"
#include "hunt/hunt_fixture.h"

namespace hunttest {
namespace {

class HuntMovement : public HuntTest {};

struct KeyCase {
    const char* key;
    float dx, dy;
    const char* direction;
    const char* frame1;
    const char* frame2;
};
const KeyCase keyCases[] = {
    {"left", -64, 0, "left", "img/mageFacingLeftWalk1.png", "img/mageFacingLefttWalk2.png"},
    {"a", -64, 0, "left", "img/mageFacingLeftWalk1.png", "img/mageFacingLefttWalk2.png"},
    {"right", 64, 0, "right", "img/mageFacingRightWalk1.png", "img/mageFacingRightWalk2.png"},
    {"d", 64, 0, "right", "img/mageFacingRightWalk1.png", "img/mageFacingRightWalk2.png"},
    {"up", 0, -64, "up", "img/mageFacingbackwardWalk1.png", "img/mageFacingbackwardWalk2.png"},
    {"w", 0, -64, "up", "img/mageFacingbackwardWalk1.png", "img/mageFacingbackwardWalk2.png"},
    {"down", 0, 64, "down", "img/mageFacingForwardWalk1.png", "img/mageFacingForwardWalk2.png"},
    {"s", 0, 64, "down", "img/mageFacingForwardWalk1.png", "img/mageFacingForwardWalk2.png"},
};

TEST_F(HuntMovement, EachKeyGlidesOneSquareAndAlternatesTheWalkingFrames) {
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.key);
        enterHunt();
        press(c.key);
        EXPECT_EQ(hunt().tom.direction, c.direction);
        EXPECT_TRUE(hunt().tom.InMotion);
        EXPECT_EQ(mageImage(), c.frame1);
        waitMs(250);
        EXPECT_NEAR(mageX(), 640 + c.dx / 2, 3);  // a straight, even glide
        EXPECT_NEAR(mageY(), 640 + c.dy / 2, 3);
        waitMs(300);
        EXPECT_FLOAT_EQ(mageX(), 640 + c.dx);
        EXPECT_FLOAT_EQ(mageY(), 640 + c.dy);
        EXPECT_FALSE(hunt().tom.InMotion);
        EXPECT_EQ(mageImage(), c.frame2);
        press(c.key);
        waitMs(550);
        EXPECT_EQ(mageImage(), c.frame1);
        EXPECT_FLOAT_EQ(mageX(), 640 + 2 * c.dx);
        EXPECT_FLOAT_EQ(mageY(), 640 + 2 * c.dy);
    }
}

TEST_F(HuntMovement, ABushTurnsHerWithoutMovingAndTheReadoutNamesIt) {
    enterHunt(layoutWith({{9, 10}}));
    press("left");
    EXPECT_FALSE(hunt().tom.InMotion);
    EXPECT_EQ(hunt().tom.direction, "left");
    EXPECT_EQ(mageImage(), "img/mageFacingLeftWalk1.png");
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_EQ(hunt().collisionReadout->text(), "              alpha1collision:true kitchen object:bush");
}

TEST_F(HuntMovement, SheNeverLeavesTheInnerArea) {
    enterHunt();
    key("up", engine::KeyPhase::down);
    waitMs(6000);  // eight rows up at most
    key("up", engine::KeyPhase::up);
    waitMs(600);
    EXPECT_FLOAT_EQ(mageY(), 2 * 64);
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_EQ(hunt().tom.direction, "up");
}

struct HoldCase {
    double speed;
    double holdMs;
    int squares;
};
class HuntHold : public HuntTest, public ::testing::WithParamInterface<HoldCase> {};

// Held keys ask every frame: one square per step's duration (500 ms x factor).
TEST_P(HuntHold, AHeldKeyWalksOneSquarePerStep) {
    enterHunt({}, 100, GetParam().speed);
    key("right", engine::KeyPhase::down);
    waitMs(GetParam().holdMs);
    key("right", engine::KeyPhase::up);
    waitMs(1000 * GetParam().speed);
    EXPECT_FLOAT_EQ(mageX(), 640 + 64 * GetParam().squares);
}
INSTANTIATE_TEST_SUITE_P(HuntHoldTable, HuntHold,
                         ::testing::Values(HoldCase{1, 1400, 3}, HoldCase{1, 1600, 4}, HoldCase{2, 1400, 2},
                                           HoldCase{2, 2100, 3}, HoldCase{2, 3100, 4}));

TEST_F(HuntMovement, HoldingLeftAndUpTogetherMovesHerLeft) {
    enterHunt();
    key("left", engine::KeyPhase::down);
    key("up", engine::KeyPhase::down);
    waitMs(1300);
    key("left", engine::KeyPhase::up);
    key("up", engine::KeyPhase::up);
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640 - 3 * 64);
    EXPECT_FLOAT_EQ(mageY(), 640);
    EXPECT_EQ(hunt().tom.direction, "left");
}

class HuntArrows : public HuntTest, public ::testing::WithParamInterface<double> {};

// A held arrow repeats its request every 600 ms x factor.
TEST_P(HuntArrows, AHeldArrowWalksOneSquarePerRepeat) {
    const double f = GetParam();
    enterHunt({}, 100, f);
    touchCentre(engine::TouchPhase::began, *hunt().downArrow);
    EXPECT_TRUE(hunt().tom.InMotion);
    waitMs(600 * f * 3 - 50);  // the first step at once, then repeats at 600 and 1200
    touchCentre(engine::TouchPhase::ended, *hunt().downArrow);
    waitMs(1200 * f);
    EXPECT_FLOAT_EQ(mageY(), 640 + 3 * 64);
    EXPECT_FLOAT_EQ(mageX(), 640);
}
INSTANTIATE_TEST_SUITE_P(HuntArrowsTable, HuntArrows, ::testing::Values(1.0, 2.0));

TEST_F(HuntMovement, EachArrowStepsItsWay) {
    struct {
        engine::Image* quill::Hunt::*arrow;
        float dx, dy;
    } arrows[] = {{&quill::Hunt::leftArrow, -64, 0},
                  {&quill::Hunt::rightArrow, 64, 0},
                  {&quill::Hunt::upArrow, 0, -64},
                  {&quill::Hunt::downArrow, 0, 64}};
    for (auto& a : arrows) {
        enterHunt();
        engine::Image& arrow = *(hunt().*a.arrow);
        touchCentre(engine::TouchPhase::began, arrow);
        touchCentre(engine::TouchPhase::ended, arrow);
        waitMs(1500);
        EXPECT_FLOAT_EQ(mageX(), 640 + a.dx);
        EXPECT_FLOAT_EQ(mageY(), 640 + a.dy);
    }
}

// Ways to stop a held arrow's repeat before its second step.
enum class Stop { slideOff, secondFinger, mouse, cancelled };
class HuntArrowStop : public HuntTest, public ::testing::WithParamInterface<std::pair<Stop, bool>> {};

TEST_P(HuntArrowStop, TheRepeatStopsAndDoesNotComeBack) {
    const auto [how, rightArrow] = GetParam();
    enterHunt();
    engine::Image& arrow = rightArrow ? *hunt().rightArrow : *hunt().upArrow;
    touchCentre(engine::TouchPhase::began, arrow);
    waitMs(100);
    const engine::Bounds b = arrow.contentBounds();
    switch (how) {
        case Stop::slideOff:
            touch(engine::TouchPhase::moved, b.right + 10, b.top + 5);
            touchCentre(engine::TouchPhase::moved, arrow);  // back on it: still stopped
            break;
        case Stop::secondFinger: touch(engine::TouchPhase::began, 800, 400, 2); break;
        case Stop::mouse: eng().input.mouse(800, 400); break;
        case Stop::cancelled: touchCentre(engine::TouchPhase::cancelled, arrow); break;
    }
    waitMs(2000);
    EXPECT_FLOAT_EQ(mageX(), rightArrow ? 640 + 64 : 640);
    EXPECT_FLOAT_EQ(mageY(), rightArrow ? 640 : 640 - 64);
}
INSTANTIATE_TEST_SUITE_P(HuntArrowStopTable, HuntArrowStop,
                         ::testing::Values(std::pair{Stop::slideOff, true}, std::pair{Stop::slideOff, false},
                                           std::pair{Stop::secondFinger, true}, std::pair{Stop::mouse, false},
                                           std::pair{Stop::cancelled, true}));

// Two fingers: the first holds one control, the second presses another (or the
// same) and takes the repeat over. Whatever the first finger then does, lifted,
// cancelled or slid off, the second's repeat goes on until its own touch ends.
struct TwoFingerCase {
    const char* name;
    engine::Image* quill::Hunt::*first;
    engine::Image* quill::Hunt::*second;
    engine::TouchPhase firstEnds;  // ended, cancelled, or moved (off its control)
    float mageX;                   // after the second's two repeats
};
class HuntTwoFingers : public HuntTest, public ::testing::WithParamInterface<TwoFingerCase> {};

TEST_P(HuntTwoFingers, ARepeatStopsOnlyForItsOwnTouch) {
    const TwoFingerCase c = GetParam();
    enterHunt();
    quill::Hunt& h = hunt();
    engine::Image& first = *(h.*c.first);
    engine::Image& second = *(h.*c.second);
    const bool fire = &second == h.fireButton;
    touchCentre(engine::TouchPhase::began, first, 1);
    waitMs(100);
    touchCentre(engine::TouchPhase::began, second, 2);
    waitMs(100);
    if (c.firstEnds == engine::TouchPhase::moved) {
        const engine::Bounds b = first.contentBounds();
        touch(engine::TouchPhase::moved, b.left - 10, b.top - 10, 1);
    } else {
        touchCentre(c.firstEnds, first, 1);
    }
    engine::Registration& repeat = fire ? h.fireRepeatTimer : h.moveRepeatTimer;
    EXPECT_TRUE(repeat.active());
    eng().audio.takeSounds();
    waitMs(1250);  // two repeats of the second control
    EXPECT_TRUE(repeat.active());
    touchCentre(engine::TouchPhase::ended, second, 2);
    EXPECT_FALSE(repeat.active());
    waitMs(600);  // the last glide ends
    if (fire) {
        EXPECT_EQ(eng().audio.takeSounds(), (std::vector<std::string>{"audio/Ice.mp3", "audio/Ice.mp3"}));
    }
    EXPECT_FLOAT_EQ(mageX(), c.mageX);
}
INSTANTIATE_TEST_SUITE_P(
    HuntTwoFingersTable, HuntTwoFingers,
    ::testing::Values(
        // Up steps at once; Right's own press comes mid-glide, then both repeats step.
        TwoFingerCase{"upThenRightUpLifted", &quill::Hunt::upArrow, &quill::Hunt::rightArrow,
                      engine::TouchPhase::ended, 640 + 2 * 64},
        TwoFingerCase{"upThenRightUpCancelled", &quill::Hunt::upArrow, &quill::Hunt::rightArrow,
                      engine::TouchPhase::cancelled, 640 + 2 * 64},
        TwoFingerCase{"upThenRightUpSlidOff", &quill::Hunt::upArrow, &quill::Hunt::rightArrow,
                      engine::TouchPhase::moved, 640 + 2 * 64},
        TwoFingerCase{"rightTwiceFirstLifted", &quill::Hunt::rightArrow, &quill::Hunt::rightArrow,
                      engine::TouchPhase::ended, 640 + 3 * 64},
        TwoFingerCase{"fireTwiceFirstLifted", &quill::Hunt::fireButton, &quill::Hunt::fireButton,
                      engine::TouchPhase::ended, 640},
        TwoFingerCase{"fireTwiceFirstSlidOff", &quill::Hunt::fireButton, &quill::Hunt::fireButton,
                      engine::TouchPhase::moved, 640}),
    [](const auto& info) { return std::string(info.param.name); });

// A fingertip that took the arrow just beside it (its reach) holds it while it
// stays within that reach, and lets go once it slides beyond.
TEST_F(HuntMovement, AFingerHoldingAnArrowFromJustBesideItKeepsTheRepeat) {
    enterHunt();
    const float reach = 115.5f;  // a phone held sideways
    const engine::Bounds b = hunt().rightArrow->contentBounds();
    const float y = b.bottom + 5, x = (b.left + b.right) / 2;
    eng().input.touch({engine::TouchPhase::began, x, y, x, y, 2, reach});
    ASSERT_TRUE(hunt().moveRepeatTimer.active()) << "the finger took the arrow";
    eng().input.touch({engine::TouchPhase::moved, x + 1, y + 1, x, y, 2, reach});
    waitMs(700);
    EXPECT_TRUE(hunt().moveRepeatTimer.active());
    eng().input.touch({engine::TouchPhase::moved, x, b.bottom + reach, x, y, 2, reach});
    EXPECT_FALSE(hunt().moveRepeatTimer.active());
}

TEST_F(HuntMovement, AMouseMoveOverTheHeldArrowKeepsItsRepeat) {
    enterHunt();
    touchCentre(engine::TouchPhase::began, *hunt().rightArrow);
    eng().input.mouse(1500, 800);
    waitMs(700);
    EXPECT_TRUE(hunt().moveRepeatTimer.active());
    touchCentre(engine::TouchPhase::ended, *hunt().rightArrow);
    EXPECT_FALSE(hunt().moveRepeatTimer.active());
}

TEST_F(HuntMovement, WhilePausedNeitherKeysNorArrowsNorCreaturesMove) {
    enterHunt();
    tapText("[PAUSE]");
    EXPECT_TRUE(hunt().gamePausedThornhop);
    ASSERT_NE(findText("[START]"), nullptr);
    const float creatureX = hunt().enemies[0]->group->x(), creatureY = hunt().enemies[0]->group->y();
    press("left");
    touchCentre(engine::TouchPhase::began, *hunt().upArrow);
    touchCentre(engine::TouchPhase::ended, *hunt().upArrow);
    waitMs(3000);
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_FLOAT_EQ(mageY(), 640);
    EXPECT_EQ(hunt().tom.direction, "");
    EXPECT_EQ(mageImage(), "img/mageFacingForward.png");
    EXPECT_FLOAT_EQ(hunt().enemies[0]->group->x(), creatureX);
    EXPECT_FLOAT_EQ(hunt().enemies[0]->group->y(), creatureY);
    tapText("[START]");
    EXPECT_FALSE(hunt().gamePausedThornhop);
    ASSERT_NE(findText("[PAUSE]"), nullptr);
    press("left");
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640 - 64);
}

// The hunt's pause is its own flag, never the journey's game variable: a script's
// `set gamePaused` neither stops the hunt nor starts it again, and the label
// keeps showing the hunt's own pause.
TEST_F(HuntMovement, AScriptSettingTheJourneysPauseLeavesTheHuntsPauseAndLabelAlone) {
    enterHunt();
    drivertest::drive(app, "set gamePaused true\nframes 1");
    ASSERT_NE(findText("[PAUSE]"), nullptr);
    press("left");
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640 - 64);

    tapText("[PAUSE]");
    drivertest::drive(app, "set gamePaused false\nframes 1");
    ASSERT_NE(findText("[START]"), nullptr);
    EXPECT_EQ(findText("[PAUSE]"), nullptr);
    press("left");
    waitMs(600);
    EXPECT_FLOAT_EQ(mageX(), 640 - 64);
}

TEST_F(HuntMovement, APauseLetsAGlideUnderWayFinish) {
    enterHunt();
    press("down");
    tapText("[PAUSE]");
    waitMs(600);
    EXPECT_FLOAT_EQ(mageY(), 640 + 64);
}

}  // namespace
}  // namespace hunttest

namespace hunttest {
namespace {

class HuntCreatureTick : public HuntTest, public ::testing::WithParamInterface<double> {};

// Creatures ask for a step every 600 ms x factor, each glide lasting 500 ms x factor.
TEST_P(HuntCreatureTick, CreaturesStepOncePerTick) {
    const double f = GetParam();
    enterHunt({}, 100, f);
    forceTicks({2, 2});
    const float x0 = hunt().enemies[0]->group->x();
    waitMs(600 * f - 50);
    EXPECT_FLOAT_EQ(hunt().enemies[0]->group->x(), x0);
    waitMs(50 + 250 * f);  // half-way through its glide
    EXPECT_NEAR(hunt().enemies[0]->group->x(), x0 - 32, 8);
    EXPECT_EQ(hunt().enemies[0]->direction, "left");
    EXPECT_TRUE(hunt().enemies[0]->facings[2]->visible());
    EXPECT_FALSE(hunt().enemies[0]->facings[3]->visible());
    waitMs(850 * f + 50);  // past the end of the second tick's glide
    EXPECT_FLOAT_EQ(hunt().enemies[0]->group->x(), x0 - 128);
}
INSTANTIATE_TEST_SUITE_P(HuntCreatureTickTable, HuntCreatureTick, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace hunttest
