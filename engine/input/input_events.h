#pragma once
// Input as the game sees it, in content coordinates of the 1724 x 1024 area.
#include <string>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };
enum class KeyPhase { down, up };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    float x = 0, y = 0;          // where the touch is now
    float xStart = 0, yStart = 0;  // where it began
    int id = 1;
    // The least width and height, in content units, of a control's hit area for
    // this touch: a finger's 7 mm at the current picture size; 0 for a mouse,
    // which hits exactly.
    float reach = 0;
};

struct TapEvent {
    float x = 0, y = 0;
    int numTaps = 1;
};

struct KeyEvent {
    std::string keyName;  // "a", "enter", "deleteBack", "escape", "space", "left", ...
    KeyPhase phase = KeyPhase::down;
};

struct MouseEvent {
    float x = 0, y = 0;
};

const char* toString(TouchPhase p);

}  // namespace engine
