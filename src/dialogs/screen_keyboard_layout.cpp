/*
 * Builds the key positions from row and column arithmetic on the first call and returns the same
 * vector from then on.
 */
#include "dialogs/screen_keyboard_layout.h"

namespace quill {

namespace {
constexpr float firstX = 600, firstY = 200, keyPitch = 50, rowPitch = 50, rowShift = 25;

std::vector<ScreenKey> buildLayout() {
    const std::vector<std::vector<std::string>> rows = {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "<<"},
        {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
        {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
        {"z", "x", "c", "v", "b", "n", "m", "_"},
    };
    std::vector<ScreenKey> keys;
    // For "s", r is 2 and i is 1: x = 600 + 50 + 50 = 700 and y = 200 + 100 = 300.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            keys.push_back(
                {rows[r][i], firstX + rowShift * float(r) + keyPitch * float(i), firstY + rowPitch * float(r)});
    // One row pitch below the last letter row, which stands at y = 350.
    keys.push_back({"space", 850, 400});
    return keys;
}
}  // namespace

const std::vector<ScreenKey>& screenKeyboardLayout() {
    static const std::vector<ScreenKey> layout = buildLayout();
    return layout;
}

}  // namespace quill
