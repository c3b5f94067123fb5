/*
 * Checks timers, tweens and per-frame events by registering callbacks, letting time pass with
 * frames() or waitMs(), and counting what ran. Timers and frame events are tied to the fixture's
 * owner through its token, while a tween is tied to the object it moves.
 */
#include "engine/engine_fixture.h"

using namespace enginetest;

namespace {

class TimingTest : public EngineTest {
protected:
    engine::Lifetime owner;
};

TEST_F(TimingTest, RepeatingTimerCatchesUpWithinAFrame) {
    int n = 0;
    // The interval is shorter than a frame of 16 to 17 ms, so one frame has to fire it many times
    // to reach 1000.
    engine.timers.every(1, [&] { ++n; }, owner.token());
    waitMs(1000);
    EXPECT_NEAR(n, 1000, 1);
}

TEST_F(TimingTest, OneShotFiresOnceAndTaggedCancelStopsIt) {
    int once = 0, tagged = 0;
    engine.timers.after(100, [&] { ++once; }, owner.token());
    engine.timers.every(50, [&] { ++tagged; }, owner.token(), "charTimer");
    // By 120 ms the 50 ms timer has fired at 50 and 100; the cancel comes before 150.
    waitMs(120);
    engine.timers.cancelTag("charTimer");
    waitMs(500);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(tagged, 2);
}

TEST_F(TimingTest, CancellingFromInsideTheCallbackStopsAtOnce) {
    int n = 0;
    engine::Registration reg;
    // The callback captures reg by reference, so reg is declared first and filled before time
    // passes. Several firings are due in the same frame, and the cancel must stop those too.
    reg = engine.timers.every(1, [&] { if (++n == 3) reg.cancel(); }, owner.token());
    waitMs(100);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(reg.active());
}

TEST_F(TimingTest, TimerOfAnEndedOwnerNeverFires) {
    int n = 0;
    engine.timers.after(10, [&] { ++n; }, owner.token());
    owner.end();
    waitMs(100);
    EXPECT_EQ(n, 0);
}

TEST_F(TimingTest, ZeroDurationTweenCompletesOnTheNextFrame) {
    auto* r = engine.stage.newRect(engine.stage.sceneLayer(), 0, 0, 10, 10);
    bool done = false;
    engine.tweens.to(*r, {.x = 50, .alpha = 0.5f}, 0, [&] { done = true; });
    // Even with no duration, nothing completes inside the call to to().
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(r->x(), 50);
    EXPECT_FLOAT_EQ(r->alpha(), 0.5f);
}

TEST_F(TimingTest, TweenMovesLinearlyAndDiesWithItsObject) {
    auto* r = engine.stage.newRect(engine.stage.sceneLayer(), 0, 0, 10, 10);
    engine.tweens.to(*r, {.x = 100}, 1000);
    frames(1);
    waitMs(500);
    // Half of 1000 ms gives 50; the tolerance of 2 covers one frame, about 1.7 units.
    EXPECT_NEAR(r->x(), 50, 2);
    bool done = false;
    auto* s = engine.stage.newRect(engine.stage.sceneLayer(), 0, 0, 10, 10);
    engine.tweens.to(*s, {.y = 10}, 100, [&] { done = true; });
    s->removeSelf();
    waitMs(300);
    EXPECT_FALSE(done);
}

TEST_F(TimingTest, PerFrameEventRunsOncePerFrame) {
    int n = 0;
    // Adds 1 only for a step between 16 and 17 ms, so the total checks the step length as well as
    // the number of calls.
    engine.frameEvents.add([&](double ms) { n += ms > 16 && ms < 17; }, owner.token());
    frames(60);
    EXPECT_EQ(n, 60);
}

}  // namespace
