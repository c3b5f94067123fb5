#pragma once
// Where the on-screen keyboard's keys stand: four rows of keys 50 apart, the
// first beginning at (600, 200), each row 50 lower and 25 further right than the
// one above, and the space key alone at (850, 400). Lower-case letters only;
// there is no enter key (the OK button accepts).
#include <string>
#include <vector>

namespace quill {

struct ScreenKey {
    std::string label;  // also the key name it applies
    float x = 0, y = 0;  // the label's centre, content units
};

// Row by row, left to right.
const std::vector<ScreenKey>& screenKeyboardLayout();

}  // namespace quill
