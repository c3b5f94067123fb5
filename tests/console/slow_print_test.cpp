/*
 * Drives the slow print by hand, one tick at a time, against a real grid. Text gathers in a queue,
 * start adds its own text and readies the whole for printing, and each coPrintOneCharOfSlowPrint
 * call takes the next piece until it returns false. The last character is taken but not written. A
 * tap goes through continue_, whose answer depends on how far the ticks have come and on whether a
 * fast message is open. The queue outlives a print until RESETQUE empties it.
 */
#include "console/slow_print.h"

#include <gtest/gtest.h>

#include "console/console_rows.h"

namespace quill {
namespace {

using consoletest::clearedGrid;
using consoletest::japaneseRow;
using consoletest::latinRow;

// ticks includes the last call, the one that returns false.
struct Printed {
    std::vector<std::string> rows;
    int cursorRow, cursorColumn;
    int ticks;
};

// Runs a slow print of the queue to its end on freshly cleared rows, as the
// character timer would.
Printed slowPrinted(const std::string& code, const std::string& text) {
    const ConsoleLayout& layout = consoleLayoutFor(code);
    ConsoleGrid grid = clearedGrid(code);
    SlowPrint slow;
    slow.QUESLOWPRINT(text);
    // The text already sits in the queue, so start adds nothing to it. It converts the text for a
    // Japanese grid, so its flag comes from the same layout the ticks use.
    slow.start("", {}, layout.japanese);
    // Starts at 1 because the call that ends the loop does not reach the increment.
    int ticks = 1;
    while (slow.coPrintOneCharOfSlowPrint(grid, layout)) ++ticks;
    EXPECT_FALSE(slow.printing());
    return {grid.rows(), grid.cursorRow(), grid.cursorColumn(), ticks};
}

struct SlowCase {
    std::string name, code, text;
    std::vector<std::string> firstRows;  // the expected rows 1, 2, ...; later rows blank
};

class SlowPrintRows : public ::testing::TestWithParam<SlowCase> {};

// Since the last character is never shown, many cases double their final mark: "with danger.."
// leaves "with danger." on the row.
TEST_P(SlowPrintRows, ShowsAllButTheLastCharacter) {
    const auto& c = GetParam();
    const Printed p = slowPrinted(c.code, c.text);
    const std::string blank = consoleLayoutFor(c.code).blankRow();
    for (std::size_t i = 0; i < p.rows.size(); ++i)
        EXPECT_EQ(p.rows[i], i < c.firstRows.size() ? c.firstRows[i] : blank) << "row " << i + 1;
}

const std::string forty = "Forty bytes of text fill one row exactly";

// Latin wraps by byte: 20 "a", the two-byte "ñ" and 18 "b" fill 40, so the 19th "b" opens row 2.
// In ScrollsPastRowTwelve the final "^" is the unseen last character, so only 12 breaks run, the
// last of them scrolls, and "L13" stays on row 12. The name of a case becomes part of its test
// name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlowPrintRows,
    ::testing::Values(
        SlowCase{"DoubledFullStop", "EN", "with danger..", {latinRow("with danger.")}},
        SlowCase{"OneCharacterShowsNothing", "EN", "x", {}},
        SlowCase{"EmptyQueueShowsNothing", "EN", "", {}},
        SlowCase{"LeadingMarksStartOnRowThree", "EN", "^^Hi..", {latinRow(""), latinRow(""), latinRow("Hi.")}},
        SlowCase{"MarkAfterAFullRowStartsOneRow", "EN", forty + "^next..", {forty, latinRow("next.")}},
        SlowCase{"LatinKaiIsNoBreak", "EN", "改x..", {latinRow("改x.")}},  // three cells, one byte each
        SlowCase{"TwoByteLetterFillsTwoCells", "EN", std::string(20, 'a') + "ñ" + std::string(19, 'b') + "c..",
                 {std::string(20, 'a') + "ñ" + std::string(18, 'b'), latinRow("bc.")}},
        SlowCase{"JapaneseConvertsAscii", "JP", "abc 123..", {japaneseRow("ａｂｃ　１２３．", 8)}},
        SlowCase{"JapaneseMarkStillBreaks", "JP", "上^下。。", {japaneseRow("上", 1), japaneseRow("下。", 2)}},
        SlowCase{"JapaneseKaiBreaks", "JP", "上改下。。", {japaneseRow("上", 1), japaneseRow("下。", 2)}},
        SlowCase{"JapaneseTwentySecondCellWraps", "JP", "あああああああああああああああああああああい。。",
                 {"あああああああああああああああああああああ", japaneseRow("い。", 2)}},
        SlowCase{"ScrollsPastRowTwelve", "EN",
                 "L01^L02^L03^L04^L05^L06^L07^L08^L09^L10^L11^L12^L13^",
                 {latinRow("L02"), latinRow("L03"), latinRow("L04"), latinRow("L05"), latinRow("L06"),
                  latinRow("L07"), latinRow("L08"), latinRow("L09"), latinRow("L10"), latinRow("L11"),
                  latinRow("L12"), latinRow("L13")}}),
    [](const ::testing::TestParamInfo<SlowCase>& info) { return info.param.name; });

// Between the two ticks of a Latin "ñ" the row holds only its first byte, while a Japanese tick
// takes all three bytes of a character.
TEST(SlowPrint, LatinTakesOneByteAndJapaneseOneCharacterPerTick) {
    EXPECT_EQ(slowPrinted("EN", "ñ.").ticks, 3);   // two bytes, then the unseen "."
    EXPECT_EQ(slowPrinted("JP", "日本。").ticks, 3);
    EXPECT_EQ(slowPrinted("EN", "").ticks, 1);     // the first tick ends an empty text
}

TEST(SlowPrint, LineBreaksDoNotSetThePrintingFlag) {
    const ConsoleLayout& layout = consoleLayoutFor("EN");
    ConsoleGrid grid = clearedGrid("EN");
    SlowPrint slow;
    slow.start("^^ab", {}, false);
    EXPECT_TRUE(slow.coPrintOneCharOfSlowPrint(grid, layout));
    EXPECT_TRUE(slow.coPrintOneCharOfSlowPrint(grid, layout));
    // Both ticks so far were line breaks: they moved the cursor to row 3 but wrote no character,
    // and the flag goes up with the first written one.
    EXPECT_FALSE(slow.printing());
    EXPECT_EQ(grid.cursorRow(), 3);
    EXPECT_TRUE(slow.coPrintOneCharOfSlowPrint(grid, layout));
    EXPECT_TRUE(slow.printing());
    EXPECT_EQ(slow.currentCharacter(), "a");
    EXPECT_FALSE(slow.coPrintOneCharOfSlowPrint(grid, layout));
    EXPECT_FALSE(slow.printing());
    EXPECT_EQ(slow.currentCharacter(), "b");  // taken, never written
}

// start appends to the queue and prints all of it, so a second start without RESETQUE prints the
// earlier text again. Code that wants only its new text must reset first.
TEST(SlowPrint, QueueIsKeptUntilReset) {
    SlowPrint slow;
    slow.QUESLOWPRINT("one^");
    slow.QUESLOWPRINT("two.");
    slow.start("three", {}, false);
    EXPECT_EQ(slow.textBeingPrinted(), "one^two.three");
    EXPECT_EQ(slow.queue(), "one^two.three");
    slow.start("", {}, false);
    EXPECT_EQ(slow.textBeingPrinted(), "one^two.three");  // the same text again
    slow.RESETQUE();
    slow.start("", {}, false);
    EXPECT_EQ(slow.textBeingPrinted(), "");
}

// The converted text is stored back into the queue, not just in the text being printed. "^" is
// left alone so that it still breaks the line.
TEST(SlowPrint, JapaneseStartConvertsTheQueueItself) {
    SlowPrint slow;
    slow.QUESLOWPRINT("金 3000^");
    slow.start("", {}, true);
    EXPECT_EQ(slow.queue(), "金　３０００^");
    EXPECT_EQ(slow.textBeingPrinted(), "金　３０００^");
}

// A second start drops the first callback uncalled, so whoever restarts a print takes over what
// follows it.
TEST(SlowPrint, StartReplacesOnContinue) {
    SlowPrint slow;
    int first = 0, second = 0;
    slow.start("", [&] { ++first; }, false);
    slow.start("", [&] { ++second; }, false);
    slow.onContinue()();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

struct ContinueCase {
    bool fastMessage, printing;
    ContinueAction action;
};

class ContinueDecision : public ::testing::TestWithParam<ContinueCase> {};

// The fast mark is cleared by the very tap it answers, so the next tap falls through to the
// printing flag, which continue_ leaves as it was.
TEST_P(ContinueDecision, FastMarkWinsThenPrintingFlagDecides) {
    const auto& c = GetParam();
    SlowPrint slow;
    // No text is started here, so the ignore answer does not arise and the two flags alone decide.
    slow.setFastMessage(c.fastMessage);
    slow.setPrinting(c.printing);
    EXPECT_EQ(slow.continue_(), c.action);
    EXPECT_FALSE(slow.fastMessage());
    EXPECT_EQ(slow.printing(), c.printing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueDecision,
                         ::testing::Values(ContinueCase{true, true, ContinueAction::closeFastMessage},
                                           ContinueCase{true, false, ContinueAction::closeFastMessage},
                                           ContinueCase{false, true, ContinueAction::fastForward},
                                           ContinueCase{false, false, ContinueAction::callOnContinue}));

// What a tap does to a started text, step by step: nothing before its first
// step, a hurry while it runs (from a "^" on), onContinue once it has ended; the
// wait for an answer lasts until then.
TEST(SlowPrint, ATapDependsOnHowFarTheTextHasGone) {
    const ConsoleLayout& layout = consoleLayoutFor("EN");
    ConsoleGrid grid = clearedGrid("EN");
    SlowPrint slow;
    slow.setPrinting(true);  // left set by an earlier text cut short
    slow.setFastMessage(true);
    // start clears both flags set above. Were they kept, the first tap would close a message or
    // hurry a text that has not begun.
    slow.start("^ab", {}, false);
    EXPECT_FALSE(slow.fastMessage());
    EXPECT_FALSE(slow.printing());
    EXPECT_TRUE(slow.awaitingAnswer());
    EXPECT_EQ(slow.continue_(), ContinueAction::ignore);
    ASSERT_TRUE(slow.coPrintOneCharOfSlowPrint(grid, layout));  // "^"
    // A line break does not set the printing flag, yet the text counts as running, so the answer
    // cannot rest on that flag alone.
    EXPECT_EQ(slow.continue_(), ContinueAction::fastForward);
    ASSERT_TRUE(slow.coPrintOneCharOfSlowPrint(grid, layout));  // "a"
    EXPECT_EQ(slow.continue_(), ContinueAction::fastForward);
    EXPECT_TRUE(slow.awaitingAnswer());
    ASSERT_FALSE(slow.coPrintOneCharOfSlowPrint(grid, layout));  // "b", unseen: the end
    // The end is reached, so this tap both asks for onContinue and ends the wait; the hurrying
    // taps before it left the wait in place.
    EXPECT_EQ(slow.continue_(), ContinueAction::callOnContinue);
    EXPECT_FALSE(slow.awaitingAnswer());
}

TEST(SlowPrint, AFastMessageWaitsForNothingAndClosingEndsBoth) {
    SlowPrint slow;
    slow.start("text", {}, false);
    // The fast message takes over from the started text: the wait ends at once, and only the mark
    // remains to be cleared.
    slow.beginFastMessage();
    EXPECT_FALSE(slow.awaitingAnswer());
    EXPECT_TRUE(slow.fastMessage());
    slow.closeText();
    EXPECT_FALSE(slow.fastMessage());
    // Started again so that there is a wait to end; the first closeText had only the mark to
    // clear.
    slow.start("text", {}, false);
    slow.closeText();
    EXPECT_FALSE(slow.awaitingAnswer());
}

}  // namespace
}  // namespace quill
