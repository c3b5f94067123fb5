#pragma once
// One box of the level map as the file and the store hold it. The position is
// the box's centre in content units; `size` is only the editor's placement square
// and is carried as it came (a file may hold anything there).
#include <optional>
#include <string>

#include "core/value.h"

namespace quill {

struct BoxRecord {
    std::string color;
    double x = 0, y = 0;
    engine::Value size;
    std::string label;
};

// Every box is drawn this big, whatever its record's size says.
inline constexpr float boxDrawnSize = 32;
// Boxes placed in the editor or rebuilt from the store carry this size.
inline constexpr double boxPlacedSize = 32;

// The image of one of the five colour values, or nothing for any other text.
std::optional<std::string> boxImageFor(const std::string& color);

// The record as a store value (a record with color, x, y, size, label) and back.
engine::Value toValue(const BoxRecord& box);
// Nothing when the value is not a record with a text label and colour and
// numeric x and y.
std::optional<BoxRecord> boxFromValue(const engine::Value& v);

}  // namespace quill
