#include "journey/travel_log.h"

#include <limits>

#include "game/store_keys.h"

namespace quill {

bool TravelLog::passDay(engine::Store& store) {
    if (m_days < std::numeric_limits<int>::max()) m_days += 1;  // a count set from outside may start at the top
    const double food = store.get(keys::KGofFood).number() - foodPerDay;
    store.set(keys::KGofFood, food);
    return food <= starvationFood;
}

double TravelLog::secondsSinceLastFrame(double nowMs) {
    const double dt = (nowMs - m_frameClock) / 1000;
    m_frameClock = nowMs;
    return dt;
}

}  // namespace quill
