/*
 * Both functions compare bytes with fixed ranges, so the locale plays no part.
 */
#include "dialogs/helper_functions.h"

#include <algorithm>

namespace quill {

std::string firstToUpper(const std::string& text) {
    std::string out = text;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
    return out;
}

bool isInteger(const std::string& text) {
    // The empty test is needed because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quill
