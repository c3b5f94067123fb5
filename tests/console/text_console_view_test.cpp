/*
 * Checks what the console puts into a view and how it treats that view afterwards. initTextScreen
 * adds 16 children and publishes the Continue control in the store under "lblContinue". The tests
 * reach the objects by index, 0 for the frame, 1 to 14 for the rows and 15 for the control, so the
 * order of creation is part of what they fix. The printed text lives apart from the labels, which
 * lets the console carry on when its view is destroyed or replaced.
 */
#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "console/console_rows.h"
#include "console/console_state.h"

namespace quill {
namespace {

using consoletest::ConsoleFixture;
using consoletest::latinRow;

using ConsoleView_ = ConsoleFixture;

TEST_F(ConsoleView_, FirstLoadDefaultsSpeedAndClearsTheControlKey) {
    EXPECT_EQ(engine.store.get("speed"), engine::Value(1));
    EXPECT_FALSE(engine.store.has("lblContinue"));

    // A second console on the same store keeps a speed that is already there, text form included;
    // the default fills only a gap. A leftover "lblContinue" is removed, so nobody takes it for a
    // control of the new console.
    engine.store.set("speed", "2");
    engine.store.set("lblContinue", true);
    TextConsole another(engine);
    EXPECT_EQ(engine.store.get("speed"), engine::Value("2"));
    EXPECT_FALSE(engine.store.has("lblContinue"));
}

struct ViewCase {
    std::string code;
    float frameWidth;
    std::string placeholder, continueText;
    float continueX, continueY;
};

class ConsoleViewLayout : public ConsoleFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ConsoleViewLayout, InitTextScreenBuildsFrameRowsAndControl) {
    const auto& c = GetParam();
    console.initTextScreen(&view, c.code);
    ASSERT_EQ(view.size(), 16u);  // frame first, so it is drawn under the rows

    auto* frame = dynamic_cast<engine::Rect*>(view.children()[0].get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->x(), 862);
    EXPECT_FLOAT_EQ(frame->y(), 512);
    EXPECT_FLOAT_EQ(frame->width(), c.frameWidth);
    EXPECT_FLOAT_EQ(frame->height(), 896);
    EXPECT_EQ(frame->stroke(), engine::colors::red);
    EXPECT_FLOAT_EQ(frame->strokeWidth(), 5);
    EXPECT_EQ(frame->fill(), (engine::Color{0, 0, 0, 0.5f}));

    // Rows stand 64 apart, from y 164 to 996 (100 + 64 × 14), so the English control is level with
    // row 14. The placeholder fills a whole row, 40 Latin or 21 Japanese characters, and 21 × 64
    // gives the Japanese frame width of 1344.
    for (int i = 1; i <= 14; ++i) {
        auto* label = dynamic_cast<engine::TextLabel*>(view.children()[std::size_t(i)].get());
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->x(), 862);
        EXPECT_FLOAT_EQ(label->y(), 100 + 64.0f * float(i));
        EXPECT_EQ(label->style().font, "fonts/ume-tgc5.ttf");
        EXPECT_FLOAT_EQ(label->style().size, 64);
        EXPECT_EQ(label->text(), c.placeholder);
    }

    auto* control = dynamic_cast<engine::TextLabel*>(view.children()[15].get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(), c.continueText);
    EXPECT_FLOAT_EQ(control->x(), c.continueX);
    EXPECT_FLOAT_EQ(control->y(), c.continueY);
    EXPECT_EQ(control->style().font, "fonts/ume-tgc5.ttf");
    EXPECT_FLOAT_EQ(control->style().size, 64);
    EXPECT_TRUE(control->visible());
    EXPECT_TRUE(control->answersTaps());
    EXPECT_EQ(engine.store.get("lblContinue").object().get(), control);
    EXPECT_EQ(console.layoutCode(), c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleViewLayout,
                         ::testing::Values(ViewCase{"EN", 1360, "1234567890123456789012345678901234567890",
                                                    "[Continue...]", 750, 996},
                                           ViewCase{"JP", 1344, "一二三四五六七八九十一二三四五六七八九十一",
                                                    "[>>]", 576, 993.6f}));

// A null view must neither add objects nor replace the published control; only the layout changes.
// The labels keep their old text until something redraws them, here CLS.
TEST_F(ConsoleView_, InitWithoutViewOnlySwitchesTheLayout) {
    openConsole("EN");
    const engine::Value control = engine.store.get("lblContinue");
    console.initTextScreen(nullptr, "JP");
    EXPECT_EQ(console.layoutCode(), "JP");
    EXPECT_TRUE(console.layout().japanese);
    EXPECT_EQ(view.size(), 16u);
    EXPECT_EQ(engine.store.get("lblContinue"), control);
    console.CLS();  // works on the set made earlier, now with Japanese blank cells
    auto* firstRow = dynamic_cast<engine::TextLabel*>(view.children()[1].get());
    EXPECT_EQ(firstRow->text(), consoletest::japaneseRow("", 0));
}

// With no earlier set to fall back on, a null view leaves the console without rows and the store
// without a control.
TEST_F(ConsoleView_, InitWithoutAnyViewDrawsNothing) {
    console.initTextScreen(nullptr, "JP");
    EXPECT_EQ(view.size(), 0u);
    EXPECT_FALSE(console.grid().hasRows());
    EXPECT_FALSE(engine.store.has("lblContinue"));
}

TEST_F(ConsoleView_, NewSetLeavesTheEarlierOneUntouched) {
    openConsole("EN");
    console.PRINT("old");
    engine::Group& second = newView();
    console.initTextScreen(&second, "EN");
    console.CLS();
    console.PRINT("new");
    // Reads row 1 from the labels of a given view, because the console itself answers only for its
    // newest set. Child 0 is the frame, hence index 1.
    auto rowText = [](engine::Group& g) { return dynamic_cast<engine::TextLabel*>(g.children()[1].get())->text(); };
    EXPECT_EQ(rowText(view), latinRow("old"));
    EXPECT_EQ(rowText(second), latinRow("new"));
    EXPECT_EQ(engine.store.get("lblContinue").object().get(), second.children()[15].get());
}

TEST_F(ConsoleView_, ShowAndHideTouchRowsAndFrameButNotTheControl) {
    openConsole("EN");
    console.hideTextArea();
    for (std::size_t i = 0; i < 15; ++i) EXPECT_FALSE(view.children()[i]->visible()) << i;
    EXPECT_TRUE(view.children()[15]->visible());
    // With the control hidden and the text area shown again, a showTextArea that touched the
    // control would be caught.
    console.disableContinueButton();
    console.showTextArea();
    for (std::size_t i = 0; i < 15; ++i) EXPECT_TRUE(view.children()[i]->visible()) << i;
    EXPECT_FALSE(view.children()[15]->visible());
    console.enableContinueButton();
    EXPECT_TRUE(view.children()[15]->visible());
}

TEST_F(ConsoleView_, DestroyedViewIsHarmless) {
    openConsole("EN");
    int calls = 0;
    slowPrint("Hello..", 50, [&] { ++calls; });
    // Removing the view destroys its labels in the middle of a slow print. The calls that follow
    // must neither touch them nor stop the print: its seven characters need 350 of the 500 ms.
    engine.stage.sceneLayer().remove(&view);
    console.hideTextArea();
    console.showTextArea();
    console.enableContinueButton();
    console.disableContinueButton();
    runFor(500);
    console.PRINTFAST("gone");
    // Called directly, as there is no control left to tap. The two calls together run the callback
    // exactly once, though a fast message came after the slow print.
    console.continue_();
    console.continue_();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(console.view().continueVisible());
    EXPECT_FALSE(console.view().textVisible());
    EXPECT_EQ(row(1), latinRow("Hello.gone"));  // the state carries on for the next view
}

TEST_F(ConsoleView_, StateAnswersForTheDriver) {
    // Before any screen is opened the state still has its 14 rows, but as empty strings rather
    // than blank cells, since no layout is chosen yet.
    nlohmann::json before = consoleState(console);
    EXPECT_EQ(before["rows"].size(), 14u);
    EXPECT_EQ(before["rows"][0], "");
    EXPECT_EQ(before["layout"], "");
    EXPECT_EQ(before["continueVisible"], false);
    EXPECT_EQ(before["textVisible"], false);

    openConsole("EN");
    // Rows and columns count from 1, while the JSON array counts from 0. Row 3 is therefore
    // rows[2], column 5 leaves four blanks before "Hi", and the cursor ends at 5 + 2 = 7.
    console.LOCATE(3, 5);
    console.PRINT("Hi");
    nlohmann::json s = consoleState(console);
    EXPECT_EQ(s["rows"].size(), 14u);
    EXPECT_EQ(s["rows"][2], latinRow("    Hi"));
    EXPECT_EQ(s["rows"][0], latinRow(""));
    EXPECT_EQ(s["cursor"], nlohmann::json::array({3, 7}));
    EXPECT_EQ(s["printing"], true);
    EXPECT_EQ(s["continueVisible"], true);
    EXPECT_EQ(s["textVisible"], true);
    EXPECT_EQ(s["layout"], "EN");

    console.hideTextArea();
    console.disableContinueButton();
    s = consoleState(console);
    EXPECT_EQ(s["continueVisible"], false);
    EXPECT_EQ(s["textVisible"], false);
}

}  // namespace
}  // namespace quill
