/*
 * Tests how the text console prints over time and at once, by advancing the engine frame by frame
 * and reading the rows back. A slow print queues text that a character timer takes one step at a
 * time, each step lasting the given delay times the stored speed; the last character stays
 * unwritten, so "Hi.." reads "Hi.". A tap on the Continue control hurries a text under way and,
 * once it has ended, runs its onContinue. A fast print shows the whole text in one call, and its
 * tap closes the console instead.
 */
#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "console/console_rows.h"

namespace quill {
namespace {

using consoletest::ConsoleFixture;
using consoletest::japaneseRow;
using consoletest::latinRow;

// Cells of row 1 written so far in the Latin layout (the rows start blank).
int writtenCells(const std::string& row) {
    // Counts up to the last non-blank cell, so a blank inside the text still counts: "a b"
    // followed by blanks gives index 2 plus 1, which is 3. A wholly blank row has no such cell and
    // gives 0.
    const auto last = row.find_last_not_of(' ');
    return last == std::string::npos ? 0 : int(last) + 1;
}

// The speed is an engine::Value because the store may hold it as a number or as text, and both
// must scale the delay alike. The expected period is 50 ms times the speed, so 2 and "2" both give
// 100.
struct SpeedCase {
    std::string name;
    engine::Value speed;
    double expectedPeriodMs;
};

class CharacterPeriod : public ConsoleFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CharacterPeriod, DelayIsMultipliedBySpeed) {
    engine.store.set("speed", GetParam().speed);
    openConsole("EN");
    slowPrint("abcdef..", 50, {});
    const double start = engine.clock.now();
    std::vector<double> appeared;
    int cells = 0;
    // A print that stalls leaves the loop after 1000 ms and fails the size check below instead of
    // hanging. Three characters at the slowest period, 100 ms, need only about 300 ms.
    while (appeared.size() < 3 && engine.clock.now() - start < 1000) {
        frame();
        // A time is recorded when the row grows, not on each frame. Two characters arriving in one
        // frame would add one entry but raise cells by two, which the last check of this test
        // catches.
        if (writtenCells(row(1)) > cells) {
            cells = writtenCells(row(1));
            appeared.push_back(engine.clock.now() - start);
        }
    }
    ASSERT_EQ(appeared.size(), 3u);
    const double period = GetParam().expectedPeriodMs;
    // The first character comes a full period after the call, not at once. Ticks are seen only at
    // frame ends, hence the tolerance of one frame. From the first to the third character there
    // are two periods, 200 ms at speed 2.
    EXPECT_NEAR(appeared[0], period, engine::frameMs);
    EXPECT_NEAR(appeared[2] - appeared[0], 2 * period, engine::frameMs);
    EXPECT_EQ(cells, 3);  // one character per tick, even when a frame holds a tick
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterPeriod,
                         ::testing::Values(SpeedCase{"DefaultNumberOne", engine::Value(1), 50},
                                           SpeedCase{"TextOne", engine::Value("1"), 50},
                                           SpeedCase{"TextTwo", engine::Value("2"), 100},
                                           SpeedCase{"NumberTwo", engine::Value(2), 100}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

// The control is hidden first so that its being visible can only come from the print. At 50 ms a
// step, 60 ms holds one step, hence the single "a". Cancelling by tag must then stop the print, as
// 500 ms would otherwise bring out the rest.
TEST_F(ConsoleFixture, SlowPrintShowsTheControlAndTagsItsTimer) {
    openConsole("EN");
    console.disableContinueButton();
    slowPrint("abcdef..", 50, {});
    EXPECT_TRUE(console.view().continueVisible());
    runFor(60);
    EXPECT_EQ(row(1), latinRow("a"));
    engine.timers.cancelTag("charTimer");
    runFor(500);
    EXPECT_EQ(row(1), latinRow("a"));
}

class FastForward : public ConsoleFixture, public ::testing::WithParamInterface<engine::Value> {};

TEST_P(FastForward, ContinueWhilePrintingShowsTheRestAtOneMillisecond) {
    engine.store.set("speed", GetParam());
    openConsole("EN");
    int calls = 0;
    // These 62 characters meet rows of 40 cells: row 1 takes 30 x and 10 y, row 2 the other 20 y
    // and one full stop, while the last character stays unwritten.
    const std::string text = std::string(30, 'x') + std::string(30, 'y') + "..";  // wraps to row 2
    slowPrint(text, 200, [&] { ++calls; });
    // Waits until a first character is written. At speed 2 that takes 400 ms, and 60 frames give
    // about 1000.
    for (int i = 0; i < 60 && !console.printing(); ++i) frame();
    ASSERT_TRUE(console.printing());
    tapContinue();
    frame();
    EXPECT_GE(writtenCells(row(1)), 1 + 15);  // about 16 ticks in one frame of 16.7 ms
    // Some 60 steps were left at the tap, so they fit into this time only at the hurried pace; at
    // 200 ms a step not even one would.
    runFor(100);
    EXPECT_EQ(row(1), std::string(30, 'x') + std::string(10, 'y'));
    EXPECT_EQ(row(2), latinRow(std::string(20, 'y') + "."));
    EXPECT_FALSE(console.printing());
    EXPECT_FALSE(console.charTimerRunning());
    // The tap that hurried the text is used up by that. The callback waits for another tap after
    // the end.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(console.view().continueVisible());
    tapContinue();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(console.view().continueVisible());  // onContinue decides what comes next
}

INSTANTIATE_TEST_SUITE_P(WhateverSpeed, FastForward, ::testing::Values(engine::Value(1), engine::Value("2")));

TEST_F(ConsoleFixture, EmptyQueueCallsOnContinueOnTheFirstTap) {
    openConsole("EN");
    int calls = 0;
    // With nothing queued there is no text to hurry, so the first tap already counts as the one
    // after the end.
    slowPrint("", 50, [&] { ++calls; });
    tapContinue();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(console.charTimerRunning());
    runFor(200);
    EXPECT_EQ(row(1), latinRow(""));
}

TEST_F(ConsoleFixture, TapWithoutOnContinueCallsNothing) {
    openConsole("EN");
    slowPrint("ab", 50, {});
    // Covers both 50 ms steps of "ab", of which only the "a" is written. The tap then comes after
    // the end, with no callback to run.
    runFor(200);
    tapContinue();
    EXPECT_EQ(row(1), latinRow("a"));
}

// onContinue starts the next print, the pattern every telling scene follows.
TEST_F(ConsoleFixture, OnContinueChainsTheNextSlowPrint) {
    openConsole("EN");
    int finished = 0;
    slowPrint("First..", 50, [&] {
        // Without this the second text would continue on row 1 right behind "First.", since a
        // print starts at the cursor. The callback starts a new print, with a callback of its own,
        // while it is itself still running.
        console.CLS();
        slowPrint("Second..", 50, [&] { ++finished; });
    });
    runFor(1000);
    EXPECT_EQ(row(1), latinRow("First."));
    tapContinue();
    runFor(1000);
    EXPECT_EQ(row(1), latinRow("Second."));
    EXPECT_EQ(finished, 0);
    tapContinue();
    EXPECT_EQ(finished, 1);
}

// A second tap soon after the one that started the next text (its leading "^^"
// write nothing): before the text's first step the tap does nothing, from its
// first step on (a "^" counts) it hurries the text, and only the tap after the
// text has ended runs its onContinue. Whatever the gap, the text is never skipped.
TEST_F(ConsoleFixture, ADoubleTapNeverSkipsTheNextText) {
    // With steps of 50 ms, gaps 0 to 34 fall before the first step, 50 on its edge and 100 or more
    // after it. At 300 ms about six steps are done, so letters are already on the row.
    for (const double gapMs : {0.0, 17.0, 34.0, 50.0, 100.0, 150.0, 300.0}) {
        SCOPED_TRACE(gapMs);
        openConsole("EN");
        int next = 0;
        slowPrint("Hi..", 50, [&] {
            console.CLS();
            slowPrint("^^Next text..", 50, [&] { ++next; });
        });
        runFor(500);
        tapContinue();  // the first tap: "Hi." is done, the next text starts
        if (gapMs > 0) runFor(gapMs);
        tapContinue();  // the second
        EXPECT_TRUE(console.charTimerRunning());
        EXPECT_EQ(next, 0);
        // The 13 characters take 650 ms at 50 ms each, so the text ends in this time even when the
        // second tap came too early to hurry it. It stands on row 3 because of the two breaks from
        // the top left.
        runFor(1000);
        EXPECT_EQ(row(3), latinRow("Next text."));
        EXPECT_EQ(next, 0);
        tapContinue();
        EXPECT_EQ(next, 1);
    }
}

TEST_F(ConsoleFixture, ATapAfterTheFirstLineBreakHurriesTheText) {
    openConsole("EN");
    slowPrint("^^" + std::string(30, 'x') + "..", 200, {});
    runFor(210);  // one "^" taken, nothing written
    // A line break writes no cell, so printing() is still false although the text is under way.
    // Whether a tap hurries therefore cannot hang on printing() alone.
    EXPECT_FALSE(console.printing());
    tapContinue();
    runFor(100);  // at 1 ms a character the rest is out within a few frames
    EXPECT_EQ(row(3), latinRow(std::string(30, 'x') + "."));
    EXPECT_FALSE(console.charTimerRunning());
}

// CLS blanks the cells and moves the cursor home but leaves the queue and its timer alone. The
// remaining "def.." therefore goes on at row 1, although "abc" stood on row 2.
TEST_F(ConsoleFixture, ClsDuringSlowPrintGoesOnFromTheTopLeft) {
    openConsole("EN");
    slowPrint("^abcdef..", 50, {});
    runFor(200);  // "^", "a", "b", "c"
    EXPECT_EQ(row(2), latinRow("abc"));
    console.CLS();
    EXPECT_EQ(row(2), latinRow(""));
    runFor(50);
    EXPECT_EQ(row(1), latinRow("d"));
    runFor(1000);
    EXPECT_EQ(row(1), latinRow("def."));
}

// The half-width blank and digits turn full width, so "金 3000" fills six cells, the count given to
// japaneseRow. After the break, one of the two closing marks stays unwritten.
TEST_F(ConsoleFixture, JapaneseSlowPrintConvertsAndFillsFullWidthCells) {
    openConsole("JP");
    slowPrint("金 3000^次。。", 50, {});
    runFor(2000);
    EXPECT_EQ(row(1), japaneseRow("金　３０００", 6));
    EXPECT_EQ(row(2), japaneseRow("次。", 2));
}

// firstRows lists the expected rows from row 1 on; the rows after them must be blank.
struct FastCase {
    std::string name, code, text;
    std::vector<std::string> firstRows;
};

class PrintFast : public ConsoleFixture, public ::testing::WithParamInterface<FastCase> {};

TEST_P(PrintFast, ShowsTheWholeTextAtOnce) {
    const auto& c = GetParam();
    openConsole(c.code);
    // Hidden beforehand, so that the visible control at the end is the work of PRINTFAST.
    console.disableContinueButton();
    console.PRINT("");  // sets the printing flag, which the fast message leaves clear
    console.PRINTFAST(c.text);
    const std::string blank = console.layout().blankRow();
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(row(i), std::size_t(i) <= c.firstRows.size() ? c.firstRows[std::size_t(i - 1)] : blank) << i;
    EXPECT_FALSE(console.printing());
    EXPECT_TRUE(console.view().continueVisible());
    EXPECT_TRUE(console.slowPrint().fastMessage());
}

// Unlike a slow print, a fast one writes its last character, so these texts need no doubled full
// stop. Both "^" and a line feed break the row, and 45 letters split into 40 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFast,
    ::testing::Values(FastCase{"FinalCharacterShown", "EN", "Elven Town.", {latinRow("Elven Town.")}},
                      FastCase{"FinalMarkBreaks", "EN", "Elven Town.^", {latinRow("Elven Town.")}},
                      FastCase{"LineFeedBreaks", "EN", "Quick\nmessage.", {latinRow("Quick"), latinRow("message.")}},
                      FastCase{"DoubleMarkLeavesAnEmptyRow", "EN", "a^^b", {latinRow("a"), latinRow(""), latinRow("b")}},
                      FastCase{"Wraps", "EN", std::string(45, 'w'), {std::string(40, 'w'), latinRow("wwwww")}},
                      FastCase{"JapaneseConverts", "JP", "金 3000", {japaneseRow("金　３０００", 6)}}),
    [](const ::testing::TestParamInfo<FastCase>& info) { return info.param.name; });

TEST_F(ConsoleFixture, FastMessageContinueClosesItAndResumesTheJourney) {
    std::vector<bool> resumed;
    context.journey.setGamePausedState = [&](bool paused) { resumed.push_back(paused); };
    openConsole("EN");
    console.PRINTFAST("Elven Town.");
    tapContinue();
    // Comparing the whole list also catches a second call or a call with true.
    EXPECT_EQ(resumed, std::vector<bool>{false});
    EXPECT_FALSE(console.view().continueVisible());
    EXPECT_FALSE(console.view().textVisible());
    EXPECT_FALSE(console.slowPrint().fastMessage());
}

// The fast-message mark belongs to the fast message: however that text ends, the
// next slow print's taps are its own (they hurry it, then run its onContinue)
// and never close the console or resume the journey.
struct FastEnd {
    std::string name;
    // Each case is handed a new view, though only the one that opens a new screen uses it.
    std::function<void(quill::TextConsole&, engine::Group& freshView)> end;  // how the fast message ends
};

class FastMarkEnds : public ConsoleFixture, public ::testing::WithParamInterface<FastEnd> {};

TEST_P(FastMarkEnds, WithItsTextAndNoLaterTextInheritsIt) {
    std::vector<bool> resumed;
    context.journey.setGamePausedState = [&](bool paused) { resumed.push_back(paused); };
    openConsole("EN");
    console.PRINTFAST("Save succesful!.");
    GetParam().end(console, newView());
    // Some endings hide the text area, so it is shown and cleared again to give each case the same
    // blank start.
    console.showTextArea();
    console.CLS();
    int calls = 0;
    slowPrint("A goblin attack, told slowly..", 50, [&] { ++calls; });
    EXPECT_FALSE(console.slowPrint().fastMessage());
    runFor(100);
    ASSERT_TRUE(console.printing());
    tapContinue();  // hurries
    EXPECT_TRUE(console.view().continueVisible());
    EXPECT_TRUE(console.view().textVisible());
    // The text has 30 characters and would need 1500 ms at 50 ms each. About 28 are left at the
    // tap, so it can be complete here only if the tap hurried it.
    runFor(200);
    EXPECT_EQ(row(1), latinRow("A goblin attack, told slowly."));
    EXPECT_EQ(calls, 0);
    tapContinue();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(resumed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastMarkEnds,
    ::testing::Values(
        FastEnd{"ANewSlowPrint", [](quill::TextConsole&, engine::Group&) {}},
        // unPauseGame's way: the Continue control and the text area go.
        FastEnd{"ItsControlHidden", [](quill::TextConsole& c, engine::Group&) {
                    c.disableContinueButton();
                    c.hideTextArea();
                }},
        FastEnd{"ItsRowsCleared", [](quill::TextConsole& c, engine::Group&) { c.CLS(); }},
        FastEnd{"ANewScreen", [](quill::TextConsole& c, engine::Group& v) { c.initTextScreen(&v, "EN"); }}),
    [](const ::testing::TestParamInfo<FastEnd>& info) { return info.param.name; });

// No pause callback is set in this test: closing the message must work without one.
TEST_F(ConsoleFixture, FastMessageContinueWithoutTheJourneyResumesNothing) {
    openConsole("EN");
    console.PRINTFAST("Hello.");
    tapContinue();
    EXPECT_FALSE(console.view().continueVisible());
    EXPECT_FALSE(console.view().textVisible());
}

// The view belongs to the stage and outlives the console, so the control's place can still be
// tapped after the console is gone. Its destructor has to take the pending character timer with
// it.
TEST(TextConsoleLifetime, DestroyedConsoleRunsNoTimerOrTap) {
    enginetest::FakeBackend backend;
    engine::Engine engine{backend, engine::Paths("resources", "documents")};
    engine.log.setEcho(false);
    engine::Group& view = *engine.stage.newGroup(engine.stage.sceneLayer());
    auto console = std::make_unique<TextConsole>(engine);
    console->initTextScreen(&view, "EN");
    console->CLS();
    int calls = 0;
    console->SLOWPRINT(50, "abc..", [&] { ++calls; });
    engine::TextLabel* control = console->view().continueControl().get();
    float x = 0, y = 0;
    // Read before the reset, as the control is reached through the console. The later tap goes to
    // these coordinates.
    control->contentPosition(x, y);
    console.reset();
    // These 30 frames are about 500 ms, twice what the five characters need, so a timer left
    // behind would have fired.
    for (int i = 0; i < 30; ++i) engine.advanceFrame(engine::frameMs);
    engine.input.tap(x, y);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.timers.pending(), 0u);
}

}  // namespace
}  // namespace quill
