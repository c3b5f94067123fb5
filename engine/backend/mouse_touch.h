#pragma once
// The mouse as a finger: a press begins touch 1, motion while pressed moves it,
// the release ends it and, if the pointer stayed within tapSlop of where it went
// down, taps there too. Every motion is also a mouse movement. Coordinates are
// content units (the window's presenter maps them from window pixels). Internal to
// engine/backend.
#include "input/input.h"

namespace engine {

class MouseTouch {
public:
    static constexpr float tapSlop = 20;  // content units a tap may drift

    explicit MouseTouch(Input& input) : m_input(input) {}
    void press(float x, float y);
    void motion(float x, float y);
    void release(float x, float y);
    // The touch ends without a tap (the window lost the mouse while pressed).
    void cancel();

private:
    TouchEvent event(TouchPhase phase, float x, float y) const;

    Input& m_input;
    bool m_down = false;
    float m_startX = 0, m_startY = 0, m_lastX = 0, m_lastY = 0;
};

}  // namespace engine
