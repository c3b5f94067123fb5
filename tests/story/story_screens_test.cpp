// What the console shows in a sample of story scenes, in each language: the
// headings the game gives, the names where the texts put them, the rows left
// empty between heading and story and between steps.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "story_fixture.h"

namespace storytest {
namespace {

// Plays story scenes up to a chosen step and compares the console's rows with the expected text.
// Each test puts the names or language in place first, enters the scene, prints its steps with
// finishStep and nextStep, then reads the screen through trimmedRows, joinedRows or screenText.
// Three tests run tables over all three languages; the last two cover text left in the print queue
// and a language the story does not know.
class StoryScreensTest : public StoryTest {
protected:
    void setNames(const char* mc, const char* a1, const char* a2, const char* a3, const char* a4) {
        store().set("MCname", mc);
        store().set("adventurer1", a1);
        store().set("adventurer2", a2);
        store().set("adventurer3", a3);
        store().set("adventurer4", a4);
    }
};

TEST_F(StoryScreensTest, SampleScreensShowTheirTextsRowByRow) {
    struct Case {
        const char* language;
        const char* scene;
        // 1 looks at the first step alone; 2 moves on once, so the second step is looked at
        // together with what the first left on screen.
        int steps;  // finished before looking; the later ones are moved on to
        // Row numbers count from 1, and rows not listed are not checked.
        std::vector<std::pair<int, std::string>> rows;  // row number, its text without trailing blanks
    } cases[] = {
        {"English", "tavern", 1,
         {{1, "Prologue"}, {2, ""}, {3, "Our tale begins in the bustling"}, {12, "emerges once again..."}, {13, ""}}},
        {"Japanese", "tavern", 1, {{1, "プロローグ"}, {2, ""}, {3, "物語は、大陸の最南端の街ミストラルズエンド"}}},
        {"Spanish", "tavern", 1, {{1, "Prologo"}, {2, ""}, {3, "Nuestra historia comienza en la"}}},
        {"English", "ourHeroine", 1, {{1, "Mina's backstory:"}, {2, ""}, {3, "She was born during the Veil's"}}},
        {"Japanese", "ourHeroine", 1,
         {{1, "Ｍｉｎａのストーリー："}, {2, ""}, {3, "彼女は「ヴェールの収束」の夜に生まれた。エ"}}},
        {"Spanish", "ourHeroine", 1, {{1, "La historia de Mina:"}, {2, ""}, {3, "Nacio durante la Convergencia del Velo,"}}},
        {"English", "Adventurer2introduction", 1,
         {{1, "Lena's backstory:"}, {2, ""}, {3, "Lena was raised in the militant"}, {9, "called the Astral Blade."}}},
        {"Japanese", "Adventurer2introduction", 1,
         {{1, "Ｌｅｎａのストーリー："}, {2, ""}, {3, ""}, {4, "Ｌｅｎａは武の都アイアンリーチで育ち、幼い"}}},
        {"Spanish", "Adventurer2introduction", 1,
         {{1, "la historia de Lena:"}, {2, ""}, {3, "Lena crecio en la ciudad militar"}}},
        {"English", "fiveHeroinesConversation", 2,
         {{1, "Mina said: \"Will you join my quest"}, {4, "we can use.\""}, {5, ""},
          {6, "Rosa said: \"We will need to go"}}},
        {"Japanese", "fiveHeroinesConversation", 2,
         {{1, "Ｍｉｎａ「『永遠の王冠』を探す旅に、一緒に"}, {4, ""}, {5, "Ｒｏｓａ「馬車を引くユニコーンを、馬小屋で"}}},
        {"Spanish", "fiveHeroinesConversation", 2,
         {{1, "Mina dijo: \"Quieren unirse a mi"}, {5, ""}, {6, "Rosa dijo: \"Tendremos que ir al"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.scene);
        setNames("Mina", "Rosa", "Lena", "Ayla", "Sora");
        enter(c.language, c.scene);
        // Runs steps - 1 times. The last step is finished without the tap that moves on, so the
        // screen stays as that step left it.
        for (int i = 1; i < c.steps; ++i) nextStep();
        finishStep();
        const std::vector<std::string> shown = trimmedRows();
        // Row 13 is shown[12]. The index is not range-checked, so a listed row has to exist in the
        // grid.
        for (const auto& [row, text] : c.rows) EXPECT_EQ(shown[std::size_t(row - 1)], text) << "row " << row;
    }
}

// The heading names her, the story begins with her name, and adventurers 1, 3
// and 4 are named once more in the middle.
TEST_F(StoryScreensTest, EachIntroductionNamesItsOwnHeroine) {
    struct Case {
        const char* scene;
        // Counts the heading too: 3 is the heading, the start of the story and the middle; 2 is
        // without the middle.
        int times;
    } cases[] = {{"Adventurer1introduction", 3},
                 {"Adventurer2introduction", 2},
                 {"Adventurer3introduction", 3},
                 {"Adventurer4introduction", 3}};
    struct Language {
        const char* language;
        // The Japanese console shows Latin letters full width, so a search for plain "Xyla" would
        // find nothing there.
        const char* name;  // as the console shows "Xyla"
    } languages[] = {{"English", "Xyla"}, {"Japanese", "Ｘｙｌａ"}, {"Spanish", "Xyla"}};
    // n ties a row to its variable: cases[0] goes with "adventurer1", cases[3] with "adventurer4",
    // so the rows have to stay in this order.
    for (int n = 0; n < 4; ++n) {
        for (const Language& l : languages) {
            SCOPED_TRACE(std::string(cases[n].scene) + " " + l.language);
            // Puts all five names back first. Otherwise "Xyla" would remain in adventurer1 while
            // the second introduction is checked, and naming the wrong heroine would go unnoticed.
            setNames("Mina", "Rosa", "Lena", "Ayla", "Sora");
            store().set("adventurer" + std::to_string(n + 1), "Xyla");
            enter(l.language, cases[n].scene);
            finishStep();
            // Joined rows, because a name split by a line wrap would be missed row by row.
            const std::string text = joinedRows();
            int times = 0;
            for (std::size_t at = text.find(l.name); at != std::string::npos; at = text.find(l.name, at + 1)) ++times;
            EXPECT_EQ(times, cases[n].times) << screenText();
            EXPECT_NE(trimmedRows()[0].find(l.name), std::string::npos) << "the heading names her";
        }
    }
}

TEST_F(StoryScreensTest, TheConversationGivesEachHeroineHerLine) {
    struct Case {
        const char* language;
        // In the order the scene plays its steps; each is only the beginning of a row.
        std::vector<std::string> speakers;  // how each of the six steps begins
    } cases[] = {
        {"English", {"Mina said: ", "Rosa said: ", "Lena said: ", "Ayla said: ", "Sora silently nodded", "And so the"}},
        {"Japanese", {"Ｍｉｎａ「", "Ｒｏｓａ「", "Ｌｅｎａ「", "Ａｙｌａ「", "Ｓｏｒａは黙って", "こうして"}},
        {"Spanish", {"Mina dijo: ", "Rosa dijo: ", "Lena dijo: ", "Ayla dijo: ", "Sora asintio", "Y asi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        setNames("Mina", "Rosa", "Lena", "Ayla", "Sora");
        enter(c.language, "fiveHeroinesConversation");
        for (std::size_t step = 0; step < c.speakers.size(); ++step) {
            // Entering the scene already starts the first step, so only the later ones need a tap.
            if (step > 0) tapContinue();
            finishStep();
            // The step's first row: the first one after the empty row it leaves.
            const std::vector<std::string> shown = trimmedRows();
            bool found = false;
            // The row is searched for because its place depends on the steps before it. It has to
            // be the top row or follow an empty one, so a name in the middle of another speech
            // does not count. Testing r == 0 first keeps shown[r - 1] in range.
            for (std::size_t r = 0; r < shown.size() && !found; ++r)
                found = shown[r].starts_with(c.speakers[step]) && (r == 0 || shown[r - 1].empty());
            EXPECT_TRUE(found) << c.speakers[step] << " in " << screenText();
        }
        // The std::string makes this compare the text; two char pointers would compare addresses.
        if (c.language == std::string("Japanese")) {
            EXPECT_NE(joinedRows().find("」と言った。"), std::string::npos);
        }
    }
}

TEST_F(StoryScreensTest, ThePrologueStartsOnAnEmptyQueue) {
    store().set("language", "English");
    // Clears the queue so that the message queued next is the only leftover the scene meets.
    console().RESETQUE();
    console().QUESLOWPRINT("Left from an earlier message.^");
    enter("English", "tavern");
    finishStep();
    EXPECT_EQ(trimmedRows()[0], "Prologue");
    // Looks at the whole screen, as the heading check covers only the first row. It relies on the
    // prologue's first step not using the word "earlier" itself.
    EXPECT_EQ(screenText().find("earlier"), std::string::npos) << screenText();
}

TEST_F(StoryScreensTest, AnUnknownLanguageIsToldInEnglishAndLogged) {
    // The result is dropped on purpose: lines logged before the scene is entered should not count
    // below.
    eng().log.takeRecent();
    enter("French", "tavern");
    finishStep();
    EXPECT_EQ(console().layoutCode(), "EN");
    EXPECT_EQ(trimmedRows()[0], "Prologue");
    // Kept in a variable because std::find needs begin and end of the same vector, which two
    // separate calls would not give.
    const std::vector<std::string> lines = eng().log.takeRecent();
    // Matches a whole log line, so the scene name, the quoted language and the wording all have to
    // agree.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Story scene tavern: unknown language \"French\"; telling it in English"),
              lines.end());
}

}  // namespace
}  // namespace storytest
