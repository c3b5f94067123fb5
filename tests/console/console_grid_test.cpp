/*
 * Pins down how the text grid lays out, wraps and scrolls. A language code picks a layout, the
 * layout sizes the rows, and PRINT and NEWENDLINE then work at a cursor that counts rows and
 * columns from 1. The order setLayout, createRows, CLS matters, and clearedGrid runs it where a
 * test needs blank rows. Columns count bytes, not cells, so a Japanese character moves the cursor
 * by three. Line breaks and wraps scroll at row 12, so rows 13 and 14 take text only after a
 * LOCATE.
 */
#include "console/console_grid.h"

#include <gtest/gtest.h>

#include "console/console_rows.h"

namespace quill {
namespace {

using consoletest::japaneseRow;
using consoletest::latinRow;

// columns counts cells and rowBytes counts bytes. They agree at 40 for the Latin grid, but 21
// Japanese cells of three bytes each need 63.
struct LayoutCase {
    std::string code;
    bool japanese;
    int columns, rowBytes;
    std::string blankCell, continueText;
    float continueX, continueY, frameWidth;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, CodeSelectsItsGrid) {
    const auto& c = GetParam();
    const ConsoleLayout& l = consoleLayoutFor(c.code);
    EXPECT_EQ(l.japanese, c.japanese);
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.rows, 14);
    EXPECT_EQ(l.rowBytes, c.rowBytes);
    EXPECT_EQ(l.blankCell, c.blankCell);
    EXPECT_EQ(l.blankRow().size(), std::size_t(c.rowBytes));
    EXPECT_EQ(l.placeholder.size(), std::size_t(c.rowBytes));
    EXPECT_EQ(l.continueText, c.continueText);
    EXPECT_FLOAT_EQ(l.continueX, c.continueX);
    EXPECT_FLOAT_EQ(l.continueY, c.continueY);
    EXPECT_FLOAT_EQ(l.frameWidth, c.frameWidth);
    EXPECT_FLOAT_EQ(l.frameHeight, 896);
}

// An empty code falls back to the Latin layout, the same as EN and ES.
INSTANTIATE_TEST_SUITE_P(Cases, Layouts,
                         ::testing::Values(LayoutCase{"EN", false, 40, 40, " ", "[Continue...]", 750, 996, 1360},
                                           LayoutCase{"ES", false, 40, 40, " ", "[Continue...]", 750, 996, 1360},
                                           LayoutCase{"", false, 40, 40, " ", "[Continue...]", 750, 996, 1360},
                                           LayoutCase{"JP", true, 21, 63, "\u3000", "[>>]", 576, 993.6f, 1344}));

using consoletest::clearedGrid;

TEST(ConsoleGrid, RowsStartAsThePlaceholderAndClsBlanksThem) {
    ConsoleGrid grid;
    grid.setLayout(consoleLayoutFor("JP"));
    grid.createRows();
    ASSERT_EQ(grid.rows().size(), 14u);
    EXPECT_EQ(grid.rows()[13], "一二三四五六七八九十一二三四五六七八九十一");
    // Moves the cursor away first; otherwise the cursor checks below could pass even if CLS left
    // it where it was.
    grid.LOCATE(5, 7);
    grid.CLS();
    for (const auto& row : grid.rows()) EXPECT_EQ(row, japaneseRow("", 0));
    EXPECT_EQ(grid.cursorRow(), 1);
    EXPECT_EQ(grid.cursorColumn(), 1);
}

// Without createRows there is nothing to write to, so printing, breaking and clearing must do
// nothing and must not create rows themselves.
TEST(ConsoleGrid, WritesNothingBeforeRowsExist) {
    ConsoleGrid grid;
    grid.PRINT("hello");
    grid.NEWENDLINE();
    grid.CLS();
    EXPECT_FALSE(grid.hasRows());
}

// Writing a whole text and writing it character by character (as the slow print
// does) must wrap alike.
class LatinWrap : public ::testing::TestWithParam<bool> {};

TEST_P(LatinWrap, FortyFirstCharacterGoesToTheNextRowMidWord) {
    ConsoleGrid grid = clearedGrid("EN");
    const std::string text = "The caravan rolled north through the mar" "shes";  // 44 bytes
    if (GetParam()) {
        grid.PRINT(text);
    } else {
        for (char c : text) grid.PRINT(std::string(1, c));
    }
    EXPECT_EQ(grid.rows()[0], "The caravan rolled north through the mar");
    EXPECT_EQ(grid.rows()[1], latinRow("shes"));
    EXPECT_EQ(grid.cursorRow(), 2);
    EXPECT_EQ(grid.cursorColumn(), 5);
}

INSTANTIATE_TEST_SUITE_P(WholeOrByCharacter, LatinWrap, ::testing::Bool());

// The wrap waits for the next character: after 40 bytes the cursor rests at column 41 of row 1.
// Wrapping at once would make a line break after a full row skip an extra row.
TEST(ConsoleGrid, FullRowLeavesTheColumnPastTheEnd) {
    ConsoleGrid grid = clearedGrid("EN");
    grid.PRINT(std::string(40, 'x'));
    EXPECT_EQ(grid.cursorRow(), 1);
    EXPECT_EQ(grid.cursorColumn(), 41);
    EXPECT_EQ(grid.rows()[1], latinRow(""));
}

TEST(ConsoleGrid, JapaneseRowHoldsTwentyOneFullWidthCells) {
    ConsoleGrid grid = clearedGrid("JP");
    std::string full;
    for (int i = 0; i < 21; ++i) {
        grid.PRINT("あ");
        full += "あ";
    }
    // 21 cells of 3 bytes put the cursor at 21 * 3 + 1 = 64; the one character on the next row
    // then leaves it at 4.
    EXPECT_EQ(grid.cursorColumn(), 64);
    grid.PRINT("い");
    EXPECT_EQ(grid.rows()[0], full);
    EXPECT_EQ(grid.rows()[1], japaneseRow("い", 1));
    EXPECT_EQ(grid.cursorRow(), 2);
    EXPECT_EQ(grid.cursorColumn(), 4);
}

TEST(ConsoleGrid, PieceOverwritesAndKeepsTheRowLength) {
    ConsoleGrid grid = clearedGrid("EN");
    grid.PRINT("abcdefgh");
    // Column 3 is the third byte, so "XY" replaces "cd" and the cursor stops at 5 while "efgh"
    // stays.
    grid.LOCATE(1, 3);
    grid.PRINT("XY");
    EXPECT_EQ(grid.rows()[0], latinRow("abXYefgh"));
    EXPECT_EQ(grid.cursorColumn(), 5);
}

TEST(ConsoleGrid, LineBreaksPastRowTwelveScrollAndKeepRowsThirteenAndFourteenBlank) {
    ConsoleGrid grid = clearedGrid("EN");
    for (int i = 1; i <= 14; ++i) {
        if (i > 1) grid.NEWENDLINE();
        grid.PRINT("line " + std::to_string(i));
    }
    // 14 lines take 13 breaks. The first 11 bring the cursor to row 12 and the other two scroll
    // one row each, so row r shows line r + 2.
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(grid.rows()[std::size_t(r - 1)], latinRow("line " + std::to_string(r + 2)));
    EXPECT_EQ(grid.rows()[12], latinRow(""));
    EXPECT_EQ(grid.rows()[13], latinRow(""));
    EXPECT_EQ(grid.cursorRow(), 12);
}

TEST(ConsoleGrid, LineBreakOnRowTwelveScrollsAtOnce) {
    ConsoleGrid grid = clearedGrid("EN");
    for (int i = 1; i <= 12; ++i) {
        if (i > 1) grid.NEWENDLINE();
        grid.PRINT("line " + std::to_string(i));
    }
    grid.NEWENDLINE();
    EXPECT_EQ(grid.cursorRow(), 12);
    EXPECT_EQ(grid.cursorColumn(), 1);
    EXPECT_EQ(grid.rows()[0], latinRow("line 2"));
    EXPECT_EQ(grid.rows()[10], latinRow("line 12"));
    EXPECT_EQ(grid.rows()[11], latinRow(""));
    grid.NEWENDLINE();  // a second break scrolls again: row 13 is never a cursor row here
    EXPECT_EQ(grid.cursorRow(), 12);
    EXPECT_EQ(grid.rows()[9], latinRow("line 12"));
}

// The wrap scrolls before it writes on: the 40 filled bytes move up to row 11 and the five left
// over start the emptied row 12, ending at column 6.
TEST(ConsoleGrid, WrapFromRowTwelveScrollsTheRestIntoRowTwelve) {
    ConsoleGrid grid = clearedGrid("EN");
    grid.LOCATE(12, 1);
    grid.PRINT(std::string(40, 'a') + "bbbbb");
    EXPECT_EQ(grid.rows()[10], std::string(40, 'a'));
    EXPECT_EQ(grid.rows()[11], latinRow("bbbbb"));
    EXPECT_EQ(grid.rows()[12], latinRow(""));
    EXPECT_EQ(grid.rows()[13], latinRow(""));
    EXPECT_EQ(grid.cursorRow(), 12);
    EXPECT_EQ(grid.cursorColumn(), 6);
}

// LOCATE can put the cursor below row 12. A wrap on the last row scrolls as well, so the full row
// moves to row 13 and the rest lands on row 14 again.
TEST(ConsoleGrid, WrapFromRowFourteenScrollsAndStaysOnRowFourteen) {
    ConsoleGrid grid = clearedGrid("EN");
    grid.LOCATE(14, 1);
    grid.PRINT(std::string(40, 'a') + "bb");
    EXPECT_EQ(grid.rows()[12], std::string(40, 'a'));
    EXPECT_EQ(grid.rows()[13], latinRow("bb"));
    EXPECT_EQ(grid.cursorRow(), 14);
    EXPECT_EQ(grid.cursorColumn(), 3);
}

// LOCATE takes row 0, a negative row or one past 14 without complaint, and PRINT then drops the
// text and leaves the existing rows as they were.
TEST(ConsoleGrid, PrintStopsOnARowThatDoesNotExist) {
    for (int row : {0, 15, -3}) {
        ConsoleGrid grid = clearedGrid("EN");
        grid.LOCATE(row, 1);
        grid.PRINT("lost");
        for (const auto& text : grid.rows()) EXPECT_EQ(text, latinRow("")) << row;
    }
}

TEST(ConsoleGrid, ColumnBeyondTheRowWritesFromTheNextRow) {
    ConsoleGrid grid = clearedGrid("EN");
    // Column 50 lies past the 40 bytes of the row, so PRINT wraps before its first byte and leaves
    // row 1 untouched.
    grid.LOCATE(1, 50);
    grid.PRINT("ab");
    EXPECT_EQ(grid.rows()[0], latinRow(""));
    EXPECT_EQ(grid.rows()[1], latinRow("ab"));
}

// A text far longer than the screen (a megabyte, as a pasted name can be) wraps
// and scrolls all the way: rows 1 to 12 end up holding its last 12 rows' worth.
TEST(ConsoleGrid, AVeryLongTextLeavesItsEndOnTheLastRows) {
    std::string text;
    // The letters repeat every 26 bytes and the rows every 40, so two full rows match only when
    // they are a multiple of 13 rows apart. The 12 rows compared therefore differ, and a scroll
    // too many or too few would show.
    for (std::size_t i = 0; i < (1u << 20) + 7; ++i) text += char('a' + i % 26);
    ConsoleGrid grid = clearedGrid("EN");
    grid.PRINT(text);
    // The size is 1048583 bytes, which leaves 23 for the last row and the cursor at column 24. A
    // size that divides evenly by 40 would end in a full row, hence 40 rather than 0.
    const std::size_t tail = text.size() % 40 ? text.size() % 40 : 40;
    std::string shown;
    for (int i = 0; i < 11; ++i) shown += grid.rows()[std::size_t(i)];
    shown += grid.rows()[11].substr(0, tail);
    EXPECT_EQ(shown, text.substr(text.size() - shown.size()));
    EXPECT_EQ(grid.rows()[12], latinRow(""));
    EXPECT_EQ(grid.cursorRow(), 12);
    EXPECT_EQ(grid.cursorColumn(), int(tail) + 1);
}

}  // namespace
}  // namespace quill
