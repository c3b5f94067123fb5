// The window's loop turns real frame times into whole steps of 1000/60 ms.
#include "time/fixed_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps run for each frame time after the first frame's one step.
std::vector<int> stepsPerFrame(const std::vector<double>& frameTimes) {
    engine::FixedSteps steps;
    steps.start();
    auto run = [&steps] {
        int n = 0;
        for (; steps.due(); ++n) steps.take();
        return n;
    };
    std::vector<int> out{run()};
    for (double ms : frameTimes) {
        steps.add(ms);
        out.push_back(run());
    }
    return out;
}

int total(const std::vector<int>& v) {
    int sum = 0;
    for (int n : v) sum += n;
    return sum;
}

TEST(FixedStepsTest, OneStepPerFrameAtSixtyFramesASecond) {
    std::vector<double> times(599, engine::frameMs);
    EXPECT_EQ(stepsPerFrame(times), std::vector<int>(600, 1));
}

TEST(FixedStepsTest, JitteredFramesKeepTheStepsInTimeWithoutDrift) {
    // A timer that wakes 16 ms and 17.33 ms alternately still makes 60 steps a second.
    std::vector<double> times;
    for (int i = 0; i < 600; ++i) times.push_back(i % 2 ? 17.3333333 : 16.0);
    const std::vector<int> steps = stepsPerFrame(times);
    EXPECT_EQ(total(steps), 601);
    for (int n : steps) EXPECT_EQ(n, 1);  // early by less than a millisecond still steps
}

TEST(FixedStepsTest, FastFramesStepEveryOtherFrameAndSlowOnesCatchUp) {
    struct Case {
        std::vector<double> times;
        std::vector<int> steps;
    } cases[] = {
        {{8.3333333, 8.3333333, 8.3333333, 8.3333333}, {1, 0, 1, 0, 1}},
        {{50}, {1, 3}},
        {{40, 10}, {1, 2, 1}},
        {{5000, engine::frameMs}, {1, 6, 1}},  // a stall: at most 100 ms are made up
        {{-3, engine::frameMs}, {1, 0, 1}},   // a clock that went back owes nothing
    };
    for (const Case& c : cases) EXPECT_EQ(stepsPerFrame(c.times), c.steps) << c.times.front();
}

TEST(FixedStepsTest, TheWaitEndsWhenTheNextStepIsDue) {
    engine::FixedSteps steps;
    steps.start();
    steps.take();
    EXPECT_NEAR(steps.msUntilDue(0), engine::frameMs - engine::FixedSteps::earlyMs, 1e-9);
    EXPECT_NEAR(steps.msUntilDue(10), engine::frameMs - engine::FixedSteps::earlyMs - 10, 1e-9);
    steps.add(20);
    EXPECT_LE(steps.msUntilDue(0), 0);
}

}  // namespace
