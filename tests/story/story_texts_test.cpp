// The prologue's texts as data: the layout rules every step must keep so the
// console shows it whole and tidy, and the name marks it may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_grid.h"
#include "console/console_layout.h"
#include "console/text_bytes.h"
#include "story/name_insertion.h"
#include "story/story_scripts.h"

namespace {

using quill::LanguageFacts;
using quill::StoryLines;
using quill::StoryScript;

// The step's text with every name at its start-up default, as the console gets it.
std::string withDefaultNames(const StoryLines& lines) {
    engine::Store store;
    store.set("MCname", "Iris");
    store.set("adventurer1", "Rose");
    store.set("adventurer2", "Lily");
    store.set("adventurer3", "Lilac");
    store.set("adventurer4", "Viera");
    std::string text;
    for (const std::string& piece : lines.pieces) text += quill::insertNames(piece, store);
    return text;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Calls check(script, step index, language, lines) for every step of the chain.
template <class Check>
void forEveryStep(Check check) {
    for (const StoryScript* script : quill::storyChain())
        for (std::size_t i = 0; i < script->steps.size(); ++i)
            for (const LanguageFacts& language : quill::languageTable) {
                SCOPED_TRACE(script->sceneName + " step " + std::to_string(i + 1) + " " + language.code);
                check(*script, i, language, script->steps[i].pick(language.language));
            }
}

TEST(StoryTexts, EveryStepEndsWithTheSpareCharacterTheConsoleHides) {
    forEveryStep([](const StoryScript&, std::size_t, const LanguageFacts&, const StoryLines& lines) {
        const std::string text = withDefaultNames(lines);
        const bool spare = endsWith(text, "^") || endsWith(text, "改") || endsWith(text, "..") ||
                           endsWith(text, "。。");
        EXPECT_TRUE(spare) << "ends \"" << text.substr(text.size() > 12 ? text.size() - 12 : 0) << "\"";
    });
}

TEST(StoryTexts, LaterStepsLeaveAnEmptyRowAfterTheStepBefore) {
    forEveryStep([](const StoryScript&, std::size_t index, const LanguageFacts&, const StoryLines& lines) {
        if (index == 0) return;  // a scene's first step starts on a cleared console
        const std::string text = withDefaultNames(lines);
        EXPECT_TRUE(text.starts_with("^^") || text.starts_with("改改")) << text.substr(0, 20);
    });
}

// Latin rows hold 40 single-byte cells: one byte per character, and a line
// that fits a row is never cut in the middle of a word.
TEST(StoryTexts, LatinLinesAreSingleByteAndFitARow) {
    forEveryStep([](const StoryScript&, std::size_t, const LanguageFacts& language, const StoryLines& lines) {
        if (std::string(language.code) == "JP") return;
        const std::string text = withDefaultNames(lines);
        for (unsigned char c : text) EXPECT_LT(c, 0x80) << "a byte above ASCII in \"" << text << "\"";
        std::size_t start = 0;
        for (std::size_t mark = text.find('^'); start < text.size(); mark = text.find('^', start)) {
            const std::string line = text.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
            EXPECT_LE(line.size(), 40u) << "\"" << line << "\"";
            if (mark == std::string::npos) break;
            start = mark + 1;
        }
    });
}

TEST(StoryTexts, BracesOnlyMarkTheFiveNames) {
    forEveryStep([](const StoryScript&, std::size_t, const LanguageFacts&, const StoryLines& lines) {
        for (const std::string& piece : lines.pieces) {
            for (std::size_t open = piece.find('{'); open != std::string::npos; open = piece.find('{', open + 1)) {
                const std::size_t close = piece.find('}', open);
                ASSERT_NE(close, std::string::npos) << piece;
                EXPECT_TRUE(quill::isNameVariable(piece.substr(open + 1, close - open - 1))) << piece;
            }
            EXPECT_EQ(withDefaultNames({"", {piece}}).find('}'), std::string::npos) << piece;
        }
    });
}

TEST(StoryTexts, EachRoutineCarriesItsLanguageEnding) {
    forEveryStep([](const StoryScript& script, std::size_t, const LanguageFacts& language, const StoryLines& lines) {
        EXPECT_TRUE(endsWith(lines.routine, language.code)) << lines.routine;
        if (script.naming) {
            EXPECT_TRUE(endsWith(script.handOver.pick(language.language), language.code));
        }
    });
}

// Japanese rows wrap by themselves; with the default names no row may begin
// with a closing mark that belongs to the end of the row above.
TEST(StoryTexts, JapaneseRowsDoNotBeginWithAClosingMark) {
    const std::string closing[] = {"。", "、", "」", "』", "！", "？"};
    for (const StoryScript* script : quill::storyChain()) {
        quill::ConsoleGrid grid;
        grid.setLayout(quill::consoleLayoutFor("JP"));
        grid.createRows();
        grid.CLS();
        for (std::size_t i = 0; i < script->steps.size(); ++i) {
            SCOPED_TRACE(script->sceneName + " step " + std::to_string(i + 1));
            const StoryLines& lines = script->steps[i].pick(quill::Language::japanese);
            std::string text = quill::replaceStringOfRomajiWithDoubleWidthCHaracters2(withDefaultNames(lines));
            // As the slow print takes it: "^" alone, three bytes otherwise; the last one unseen.
            std::vector<std::string> characters;
            for (std::size_t at = 0; at < text.size(); at += characters.back().size())
                characters.push_back(text.substr(at, text[at] == '^' ? 1 : 3));
            characters.pop_back();
            for (const std::string& c : characters) {
                if (c == "^" || c == "改") {
                    grid.NEWENDLINE();
                    continue;
                }
                const bool wraps = grid.cursorColumn() > 63;
                for (const std::string& mark : closing)
                    EXPECT_FALSE(wraps && c == mark) << "after \"" << grid.rows()[std::size_t(grid.cursorRow() - 1)] << "\"";
                grid.PRINT(c);
            }
        }
    }
}

TEST(NameInsertion, MarksTakeTheVariablesAndNothingElseChanges) {
    engine::Store store;
    store.set("MCname", "Mina");
    store.set("adventurer2", "{MCname}");
    store.set("adventurer3", 7);  // not a text: shown as nothing
    struct Case {
        const char* piece;
        const char* shown;
    } cases[] = {
        {"{MCname}'s backstory:", "Mina's backstory:"},
        {"^^{MCname} and {MCname}^", "^^Mina and Mina^"},
        {"{adventurer2} waves", "{MCname} waves"},  // an inserted name is not scanned again
        {"[{adventurer3}]", "[]"},
        {"{adventurer4}", ""},  // unset
        {"{speed} {MCname", "{speed} {MCname"},
        {"no names.^", "no names.^"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(quill::insertNames(c.piece, store), c.shown) << c.piece;
}

}  // namespace
