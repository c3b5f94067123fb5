#pragma once
// How long the window's loop sleeps before its next wake-up. Most of what an
// idle screen (a console waiting for Continue) costs is waking up 60 times a
// second to find nothing to draw. So once the picture has been still for
// stillAfterMs (nothing presented, no input), the loop wakes once every
// stepsPerStillWake steps and runs them together; the game's steps are the same
// (FixedSteps owes them), only a change that a step makes on its own is shown up
// to stepsPerStillWake - 1 steps (33 ms) later. The wait ends at once on input,
// which makes the screen active again.
//
//   pacing.active(nowMs);                              // after input or a present
//   sleep(pacing.sleepMs(nowMs, steps.msUntilDue(...)));
#include "time/clock.h"

namespace engine {

class IdlePacing {
public:
    static constexpr double stillAfterMs = 500;
    static constexpr int stepsPerStillWake = 3;

    void active(double nowMs) { m_lastActiveMs = nowMs; }
    bool still(double nowMs) const { return nowMs - m_lastActiveMs >= stillAfterMs; }
    // The sleep before the next wake-up, `untilStepMs` being the time until the
    // next step is due.
    double sleepMs(double nowMs, double untilStepMs) const {
        return still(nowMs) ? untilStepMs + (stepsPerStillWake - 1) * frameMs : untilStepMs;
    }

private:
    double m_lastActiveMs = 0;
};

}  // namespace engine
