// The five namings of the prologue: what the player types is stored with its
// first letter raised, told in the scenes that follow and given to the party;
// declining asks for the same heroine again; a second play asks afresh.
#include <string>
#include <vector>

#include "story_fixture.h"

#include "game/scene_names.h"

namespace storytest {
namespace {

class StoryNamingTest : public StoryTest {
protected:
    // Runs the scenes on screen up to the next naming (or the end).
    void runToNaming() {
        while (scene() != quill::sceneNames::LinuxScreenKeyboardScene && story()) runScene();
    }
};

TEST_F(StoryNamingTest, TypedNamesAreRaisedStoredToldAndGivenToTheParty) {
    struct Naming {
        const char* typed;
        const char* variable;
        const char* stored;
        const char* nextScene;
        const char* heading;  // row 1 of the next scene's first step
    } namings[] = {
        {"mina", "MCname", "Mina", "ourHeroine", "Mina's backstory:"},
        {"rosa", "adventurer1", "Rosa", "Adventurer1introduction", "Rosa's backstory:"},
        {"lena", "adventurer2", "Lena", "Adventurer2introduction", "Lena's backstory:"},
        {"ayla", "adventurer3", "Ayla", "Adventurer3introduction", "Ayla's backstory:"},
        {"sora", "adventurer4", "Sora", "Adventurer4introduction", "Sora's backstory:"},
    };
    enter("English", "tavern");
    for (const Naming& n : namings) {
        SCOPED_TRACE(n.variable);
        runToNaming();
        EXPECT_EQ(store().get("setVariable").text(), n.variable);
        answerName(n.typed);
        EXPECT_EQ(store().get(n.variable).text(), n.stored);
        ASSERT_EQ(scene(), n.nextScene);
        finishStep();
        EXPECT_EQ(trimmedRows()[0], n.heading);
        tapContinue();
    }
    runToNaming();
    EXPECT_EQ(scene(), "shopMenu") << "no naming after the fourth introduction";
    const std::vector<std::string> names = {"Mina", "Rosa", "Lena", "Ayla", "Sora"};
    const char* keys[] = {"MCname", "adventurer1", "adventurer2", "adventurer3", "adventurer4"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(store().get(keys[i]).text(), names[i]) << keys[i];

    // The journey opened from the shop names the party after them, in order.
    eng().scenes.gotoScene("mainGameScreen");
    frames(2);
    engine::ListPtr party = store().get("characters").list();
    ASSERT_NE(party, nullptr);
    ASSERT_EQ(party->size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ((*party)[i].record()->at("name").text(), names[i]);
}

TEST_F(StoryNamingTest, DecliningAsksForTheSameHeroineAgainWithTheDefault) {
    struct Case {
        const char* language;
        const char* question;
        const char* heading;  // of the introduction that follows the confirmed name
    } cases[] = {
        {"English", "Adventurer 1's name is :", "Rosalind's backstory:"},
        {"Japanese", "冒険者その１の名前は::", "Ｒｏｓａｌｉｎｄのストーリー："},
        {"Spanish", "El nombre de la aventurera 1 es :", "la historia de Rosalind:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        store().set("adventurer1", "Rose");
        enter(c.language, "fiveHeroinesTable");
        runToNaming();
        answerName("rosa", false);
        frames(2);
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene) << "asked again, the introduction waits";
        EXPECT_EQ(store().get("inputBoxPrompt").text(), c.question);
        EXPECT_EQ(inputBox().inputBuffer(), "Rose") << "the default, not the declined name";
        EXPECT_EQ(store().get("adventurer1").text(), "Rose");
        answerName("rosalind");
        EXPECT_EQ(store().get("adventurer1").text(), "Rosalind");
        ASSERT_EQ(scene(), "Adventurer1introduction");
        finishStep();
        EXPECT_EQ(trimmedRows()[0], c.heading);
    }
}

TEST_F(StoryNamingTest, ASecondPlayAsksForTheMainCharacterWithTheTavernsQuestion) {
    enter("English", "tavern");
    runToNaming();
    answerName("mina");
    runToNaming();  // through ourHeroine and nightShade to the first adventurer
    ASSERT_EQ(store().get("setVariable").text(), "adventurer1");
    answerName("rosa");

    eng().scenes.gotoScene("tavern");  // the story chosen again in the same run
    frames(1);
    EXPECT_EQ(store().get("setVariable").text(), "MCname");
    EXPECT_EQ(store().get("nextScreenName").text(), "ourHeroine");
    runToNaming();
    EXPECT_EQ(store().get("inputBoxPrompt").text(), "Your name is :");
    EXPECT_EQ(inputBox().inputBuffer(), "Iris");
    answerName("nora");
    EXPECT_EQ(store().get("MCname").text(), "Nora");
    EXPECT_EQ(store().get("adventurer1").text(), "Rosa");
    EXPECT_EQ(scene(), "ourHeroine");
}

TEST_F(StoryNamingTest, NamesOfOneAndOfFortyLettersAreToldAsConfirmed) {
    const std::string forty = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
    struct Case {
        std::string typed;
        std::vector<std::string> rows;  // the first rows of "ourHeroine"
    } cases[] = {
        {"a", {"A's backstory:", "", "She was born during the Veil's"}},
        {forty, {"A" + forty.substr(1), "'s backstory:", "", "She was born during the Veil's"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter("English", "tavern");
        runToNaming();
        answerName(c.typed);
        ASSERT_EQ(scene(), "ourHeroine");
        finishStep();
        const std::vector<std::string> shown = trimmedRows();
        for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(shown[r], c.rows[r]) << "row " << r + 1;
        tapContinue();
        finishStep();
        const std::string confirmed = store().get("MCname").text();
        EXPECT_EQ(confirmed.size(), c.typed.size());
        EXPECT_NE(joinedRows().find("One evening, " + confirmed + " enters the"), std::string::npos) << screenText();
    }
}

}  // namespace
}  // namespace storytest
