/*
 * Turns platform finger events into touches and taps on Input, keeping an m_fingers entry per
 * finger from down() until up() or cancelAll(). Motion or a lift without an entry is ignored.
 */
#include "backend/finger_touch.h"

#include <algorithm>
#include <cmath>

#include "backend/mouse_touch.h"
#include "display/stage.h"

namespace engine {

namespace {
constexpr int firstFingerId = 2;

// How far a finger may drift and still tap: the mouse's allowance, or a quarter
// of a fingertip when the picture is small and that is more.
float tapSlop(float reach) { return std::max(MouseTouch::tapSlop, reach / 4); }
}  // namespace

float fingerReach(float windowWidth, float windowHeight) {
    const float scale = std::min(windowWidth / contentWidth, windowHeight / contentHeight);
    // An 862 x 512 window has scale 0.5, so the reach is 44 / 0.5 = 88 content units; a zero-sized
    // window gives 0 instead of dividing by zero.
    return scale > 0 ? fingerSize / scale : 0;
}

TouchEvent FingerTouch::event(const Finger& f, TouchPhase phase, float x, float y) const {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.xStart = f.startX;
    e.yStart = f.startY;
    e.id = f.id;
    e.reach = f.reach;
    return e;
}

int FingerTouch::freeId() const {
    // Takes the lowest id not held: with 2 and 3 down, lifting 2 gives the next finger 2 again.
    int id = firstFingerId;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second.id == id; })) ++id;
    return id;
}

void FingerTouch::down(long long finger, float x, float y, float reach) {
    if (m_fingers.count(finger)) up(finger, x, y);  // a lost lift: end it first
    const Finger f{freeId(), x, y, x, y, reach};
    m_fingers[finger] = f;
    m_input.touch(event(f, TouchPhase::began, x, y));
}

void FingerTouch::motion(long long finger, float x, float y) {
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) return;
    it->second.lastX = x;
    it->second.lastY = y;
    m_input.touch(event(it->second, TouchPhase::moved, x, y));
}

void FingerTouch::up(long long finger, float x, float y) {
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) return;
    // Copied because the erase destroys the entry that the event and tap test still need.
    const Finger f = it->second;
    m_fingers.erase(it);
    m_input.touch(event(f, TouchPhase::ended, x, y));
    // Only start and lift positions count, so a finger that wandered off and came back still taps.
    if (std::hypot(x - f.startX, y - f.startY) < tapSlop(f.reach)) m_input.tap(x, y, f.reach);
}

void FingerTouch::cancelAll() {
    // Emptied before Input hears of it, so a later lift of these fingers finds no entry and cannot
    // tap.
    const auto fingers = std::move(m_fingers);
    m_fingers.clear();
    for (const auto& [finger, f] : fingers) m_input.touch(event(f, TouchPhase::cancelled, f.lastX, f.lastY));
}

}  // namespace engine
