#pragma once
// How far one build of the journey has come: the days on the road and their
// food, the time of the last handled frame, whether the caravan stands on a
// road, and the guards that let a build enter a town, a landmark or an arrival
// only once. None of it is saved as it stands: a hand-over or a save copies the
// day count into the store, and a visit's return reads it back.
#include <utility>

#include "core/store.h"

namespace quill {

inline constexpr double foodPerDay = 3;
inline constexpr double starvationFood = 2;  // this much or less after a ration starves

class TravelLog {
public:
    int days() const { return m_days; }
    void setDays(int days) { m_days = days; }  // a visit's return, or a count set from outside
    // One day on the road and its ration of `KGofFood`; true when the party starved.
    bool passDay(engine::Store& store);

    // Seconds since the last handled frame; nowMs (the clock's ms) becomes the last one.
    double secondsSinceLastFrame(double nowMs);
    // A frame that charges nothing (the start, a paused game) still moves the clock on.
    void skipFrame(double nowMs) { m_frameClock = nowMs; }

    bool onRoad() const { return m_onRoad; }
    void setOnRoad(bool onRoad) { m_onRoad = onRoad; }  // the terrain scan's finding for this tick

    // A town and a landmark are each entered once per build: true the first time.
    bool enterTownOnce() { return !std::exchange(m_townEntered, true); }
    bool enterLandmarkOnce() { return !std::exchange(m_landmarkEntered, true); }
    // One ending, landmark or hunt per build; spent by the visit, not its message.
    bool arrivalHandled() const { return m_arrivalHandled; }
    void spendArrival() { m_arrivalHandled = true; }

private:
    int m_days = 0;
    double m_frameClock = 0;  // ms
    bool m_onRoad = false;
    bool m_townEntered = false, m_landmarkEntered = false, m_arrivalHandled = false;
};

}  // namespace quill
