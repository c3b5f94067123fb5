#pragma once
// Fingers on a touch screen as the game's touches: each finger is a touch of its
// own (ids from 2 up; the mouse is touch 1), so two fingers can hold an arrow
// and fire at once; lifting a finger that stayed near where it went down also
// taps there. Every touch and tap carries the finger's reach, so small controls
// take a fingertip that just misses them (input/touch_reach.h). Coordinates and
// reach are content units. Internal to engine/backend.
#include <map>

#include "input/input.h"

namespace engine {

// A fingertip's least hit area, in window units: 44 CSS pixels in a browser,
// about 7 mm on a phone.
constexpr float fingerSize = 44;

// The reach of a finger, in content units, in a window of that size (the
// content letterboxed inside).
float fingerReach(float windowWidth, float windowHeight);

class FingerTouch {
public:
    explicit FingerTouch(Input& input) : m_input(input) {}
    // `finger` is the platform's id of the finger.
    void down(long long finger, float x, float y, float reach);
    void motion(long long finger, float x, float y);
    void up(long long finger, float x, float y);
    // Every finger's touch ends without a tap (the window lost the focus).
    void cancelAll();

private:
    struct Finger {
        int id;
        float startX, startY, lastX, lastY, reach;
    };
    TouchEvent event(const Finger& f, TouchPhase phase, float x, float y) const;
    int freeId() const;

    Input& m_input;
    std::map<long long, Finger> m_fingers;
};

}  // namespace engine
