#pragma once
// The driver's `console` answer.
#include <nlohmann/json.hpp>

namespace quill {

class TextConsole;

// "rows": the 14 row texts ("" for rows that do not exist yet), "cursor": [row,
// column], "continueVisible", "printing", "textVisible", "layout" (the code last
// given to initTextScreen, "" before the first). Row texts may hold half of a
// multi-byte character; the driver replaces invalid bytes when it writes the line.
nlohmann::json consoleState(const TextConsole& console);

}  // namespace quill
