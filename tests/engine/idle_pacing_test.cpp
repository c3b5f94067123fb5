// The window's loop wakes every step while the picture moves or input comes,
// and every few steps once the screen has been still for a while.
#include "time/idle_pacing.h"

#include <gtest/gtest.h>

namespace {

using engine::frameMs;
using engine::IdlePacing;

TEST(IdlePacingTest, AStillScreenSleepsOverSeveralStepsUntilItIsActiveAgain) {
    IdlePacing pacing;
    pacing.active(1000);
    const double longer = (IdlePacing::stepsPerStillWake - 1) * frameMs;
    struct Case {
        double nowMs, untilStepMs, sleepMs;
    } cases[] = {
        {1000, 16.7, 16.7},                                     // just presented
        {1000 + IdlePacing::stillAfterMs - 1, 3, 3},            // not yet still
        {1000 + IdlePacing::stillAfterMs, 3, 3 + longer},       // still: the next steps wait with it
        {1000 + IdlePacing::stillAfterMs, -0.5, -0.5 + longer}, // a step overdue still runs on waking
        {9000, 10, 10 + longer},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(pacing.sleepMs(c.nowMs, c.untilStepMs), c.sleepMs) << c.nowMs;

    pacing.active(9000);  // a tap, or a new picture
    EXPECT_FALSE(pacing.still(9000));
    EXPECT_DOUBLE_EQ(pacing.sleepMs(9001, 10), 10);
    EXPECT_TRUE(pacing.still(9000 + IdlePacing::stillAfterMs));
}

}  // namespace
