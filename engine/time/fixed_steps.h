#pragma once
// Real time turned into whole steps of frameMs, for a loop whose frames take
// what they take: the time each frame took is owed, and each step pays frameMs
// of it back. After a stall at most maxCatchUpMs is owed, so play does not rush
// through seconds at once; the rest is lost.
//
//   steps.start();                      // the first frame runs one step
//   steps.add(msSinceLastFrame);        // every later frame
//   while (steps.due()) { steps.take(); engine.advanceFrame(frameMs); }
#include <algorithm>

#include "time/clock.h"

namespace engine {

class FixedSteps {
public:
    static constexpr double maxCatchUpMs = 100;
    // A step may start this early, so that a wake-up a little before its time
    // does not leave a frame without a step; the next steps owe it back.
    static constexpr double earlyMs = 1;

    void start() { m_owedMs = frameMs; }
    void add(double elapsedMs) { m_owedMs = std::min(m_owedMs + std::max(elapsedMs, 0.0), maxCatchUpMs); }
    bool due() const { return m_owedMs >= frameMs - earlyMs; }
    void take() { m_owedMs -= frameMs; }
    // Milliseconds from now until the next step is due, `sinceAddMs` after the
    // last add (zero or less: now).
    double msUntilDue(double sinceAddMs) const { return frameMs - earlyMs - m_owedMs - sinceAddMs; }

private:
    double m_owedMs = 0;
};

}  // namespace engine
