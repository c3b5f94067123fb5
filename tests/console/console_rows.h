#pragma once
// Expected row texts for console tests, written out by hand: a Latin row is its
// text padded with spaces to 40 bytes; a Japanese row is its text followed by
// U+3000 cells up to 21 cells.
#include <string>

namespace consoletest {

inline std::string latinRow(const std::string& text) {
    return text + std::string(text.size() < 40 ? 40 - text.size() : 0, ' ');
}

inline std::string japaneseRow(const std::string& text, int cellsUsed) {
    std::string row = text;
    for (int i = cellsUsed; i < 21; ++i) row += "\u3000";
    return row;
}

}  // namespace consoletest
