#pragma once
// Helpers of the console tests. Expected row texts are written out by hand: a
// Latin row is its text padded with spaces to 40 bytes; a Japanese row is its
// text followed by U+3000 cells up to 21 cells.
#include <string>

#include "console/console_grid.h"

namespace consoletest {

// A grid laid out for the language `code`, its rows made and cleared, as the
// console has it before a text starts.
inline quill::ConsoleGrid clearedGrid(const std::string& code) {
    quill::ConsoleGrid grid;
    grid.setLayout(quill::consoleLayoutFor(code));
    grid.createRows();
    grid.CLS();
    return grid;
}

inline std::string latinRow(const std::string& text) {
    return text + std::string(text.size() < 40 ? 40 - text.size() : 0, ' ');
}

inline std::string japaneseRow(const std::string& text, int cellsUsed) {
    std::string row = text;
    for (int i = cellsUsed; i < 21; ++i) row += "\u3000";
    return row;
}

}  // namespace consoletest
