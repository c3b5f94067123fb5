#pragma once
// The two grids of the console. The code of a full-width language ("JP", see
// game/language.h) selects the Japanese layout (21 full-width cells of three
// bytes each); every other code, "EN" and "ES" included, the Latin one (40
// single-byte cells). Positions are content units of the 1724 x 1024 area.
#include <string>

namespace quill {

struct ConsoleLayout {
    bool japanese = false;
    int columns = 40;          // cells per row
    int rows = 14;
    std::string blankCell;     // what an unwritten cell holds
    int rowBytes = 40;         // bytes in every row text: columns x bytes of a blank cell
    std::string placeholder;   // row text shown before the first CLS
    std::string continueText;  // the Continue control's label
    float continueX = 0, continueY = 0;
    float frameWidth = 0, frameHeight = 0;
    std::string lineBreakMarks[2];  // marks that end a row in slow-printed text

    std::string blankRow() const;  // `columns` blank cells
};

const ConsoleLayout& consoleLayoutFor(const std::string& code);

// Shared by both layouts.
inline constexpr float consoleCentreX = 862;  // rows and frame are centred on the screen
inline constexpr float consoleCentreY = 512;
inline constexpr float consoleRowTop = 100;   // row i (1-based) sits at y = top + pitch x i
inline constexpr float consoleRowPitch = 64;
inline constexpr float consoleFontSize = 64;
inline const std::string consoleFont = "fonts/ume-tgc5.ttf";

}  // namespace quill
