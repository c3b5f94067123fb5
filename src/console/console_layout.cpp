#include "console/console_layout.h"

#include "game/language.h"

namespace quill {

namespace {

ConsoleLayout makeLatin() {
    ConsoleLayout l;
    l.japanese = false;
    l.columns = 40;
    l.blankCell = " ";
    l.rowBytes = 40;
    l.placeholder = "1234567890123456789012345678901234567890";
    l.continueText = "[Continue...]";
    l.continueX = 750;
    l.continueY = 996;
    l.frameWidth = 64 * 40 - 1200;
    l.frameHeight = 896;
    // "改" is three bytes and the Latin print takes one byte at a time, so only
    // "^" can ever match here; the second mark is kept for symmetry of the check.
    l.lineBreakMarks[0] = "^";
    l.lineBreakMarks[1] = "改";
    return l;
}

ConsoleLayout makeJapanese() {
    ConsoleLayout l;
    l.japanese = true;
    l.columns = 21;
    l.blankCell = "\u3000";
    l.rowBytes = 63;
    l.placeholder = "一二三四五六七八九十一二三四五六七八九十一";
    l.continueText = "[>>]";
    l.continueX = 576;     // (21 - 12) x 64
    l.continueY = 993.6f;  // 200 + (14 - 1.6) x 64
    l.frameWidth = 64 * 21;
    l.frameHeight = 896;
    l.lineBreakMarks[0] = "^";
    l.lineBreakMarks[1] = "改";
    return l;
}

}  // namespace

std::string ConsoleLayout::blankRow() const {
    std::string row;
    row.reserve(std::size_t(rowBytes));
    for (int i = 0; i < columns; ++i) row += blankCell;
    return row;
}

const ConsoleLayout& consoleLayoutFor(const std::string& code) {
    static const ConsoleLayout latin = makeLatin();
    static const ConsoleLayout japanese = makeJapanese();
    const std::optional<Language> language = languageWithCode(code);
    return language && factsOf(*language).fullWidthConsole ? japanese : latin;
}

}  // namespace quill
