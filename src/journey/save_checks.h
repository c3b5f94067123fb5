#pragma once
// What each save file must hold before any of it is stored: its kind (an
// object with these fields, a list, a number) and, for every number, the range
// in which the game itself keeps that value. A file edited to hold gold 1e308,
// -3 potions or 2.5 kilograms of food is refused like one holding a word where
// a number belongs, so that no rule ever meets a value it cannot compute with.
#include <string>

#include <nlohmann/json.hpp>

namespace quill {

// Positions and the heading go to the display as floats, which hold whole
// units exactly up to 2^24; the map is a small fraction of that.
inline constexpr double largestCoordinate = 16777216.0;

// "" when `j` may be stored as the game variable `key`, else the fault in
// words for the log. A key without a rule of its own accepts anything.
std::string saveValueFault(const std::string& key, const nlohmann::json& j);

}  // namespace quill
