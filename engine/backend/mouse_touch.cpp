/*
 * Turns presses and motion into the events of a single touch. m_down marks it as open, so a
 * motion, release or cancel without a press sends no touch event.
 */
#include "backend/mouse_touch.h"

#include <cmath>

namespace engine {

TouchEvent MouseTouch::event(TouchPhase phase, float x, float y) const {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.xStart = m_startX;
    e.yStart = m_startY;
    e.id = 1;
    return e;
}

void MouseTouch::press(float x, float y) {
    // A press while the touch is still open closes it first, so no two began events follow each
    // other.
    if (m_down) cancel();
    m_down = true;
    m_startX = m_lastX = x;
    m_startY = m_lastY = y;
    m_input.touch(event(TouchPhase::began, x, y));
}

void MouseTouch::motion(float x, float y) {
    m_input.mouse(x, y);
    if (!m_down) return;
    m_lastX = x;
    m_lastY = y;
    m_input.touch(event(TouchPhase::moved, x, y));
}

void MouseTouch::release(float x, float y) {
    if (!m_down) return;
    m_down = false;
    m_input.touch(event(TouchPhase::ended, x, y));
    if (std::hypot(x - m_startX, y - m_startY) < tapSlop) m_input.tap(x, y);
}

void MouseTouch::cancel() {
    if (!m_down) return;
    m_down = false;
    // A cancel brings no position of its own, so the last known one is sent.
    m_input.touch(event(TouchPhase::cancelled, m_lastX, m_lastY));
}

}  // namespace engine
