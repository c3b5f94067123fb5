// The name prompt and the text prompt: ask, confirm, decline, accept, with a
// fixture scene "ourHeroine" standing in for the story scene that comes next.
#include <string>

#include "dialogs_fixture.h"

#include "game/scene_names.h"

namespace dialogtest {
namespace {

// The prompt scenes read their parameters from the store, so the order matters: firstNaming()
// fills the store, enter() shows the prompt and lets it open the keyboard, answer() returns to the
// prompt with the text, and tapMark() confirms or declines it.
class PromptSceneTest : public DialogsTest {
protected:
    void SetUp() override {
        startOnAsker();
        addFixtureScene("ourHeroine");  // over the real story scene: only the hand-over to it is tested here
    }

    // The parameters of the prologue's first naming.
    void firstNaming(const std::string& language) {
        // Only the language and the keys below are written. A name stored by an earlier case, such
        // as MCname, stays until something overwrites it.
        store().set("language", language);
        const std::pair<const char*, const char*> params[] = {
            {"setVariable", "MCname"},       {"backgroundImage", "backgrounds/you.png"},
            {"nextScreenName", "ourHeroine"}, {"prompt1EN", "Your name is "},
            {"prompt2EN", ", right?"},        {"prompt1JP", "あなたの名前は:"},
            {"prompt2JP", "でよろしいですか？"}, {"prompt1ES", "Tu nombre es "},
            {"prompt2ES", ", verdad?"},       {"defaultName", "Iris"},
        };
        for (auto& [key, value] : params) store().set(key, value);
    }
    void enter(const std::string& prompt) {
        eng().scenes.gotoScene(prompt);
        frames(2);  // the prompt, then the keyboard scene it asks from
    }
    // Types into the open box: clears it, types `text` and presses enter.
    void answer(const std::string& text) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
        // Without this the typed text would follow the default: "iris" after "Iris" would give
        // "Irisiris".
        physicalKey("escape");
        // Each char is sent as a key of its own, so `text` must consist of single-byte characters.
        for (char c : text) physicalKey(std::string(1, c));
        physicalKey("enter");
    }
    void tapMark(const char* mark) { tapText(mark); }
};

TEST_F(PromptSceneTest, TheFirstNamingStoresIrisAndFadesToOurHeroine) {
    firstNaming("English");
    enter("nameAdventurer");
    ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
    // The question is prompt1 with a colon added: "Your name is " becomes "Your name is :". The
    // confirmation below is prompt1, the name and prompt2.
    EXPECT_EQ(store().get("inputBoxPrompt").text(), "Your name is :");
    answer("iris");
    ASSERT_EQ(scene(), "nameAdventurer");
    ASSERT_NE(findText("Your name is Iris, right?"), nullptr);

    tapMark("✔");
    // Stored by the confirmation itself: the scene is still the prompt when these values are read,
    // well before the fade hands over.
    EXPECT_EQ(store().get("MCname").text(), "Iris");
    EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
    const double tapped = eng().clock.now();
    waitMs(150);
    EXPECT_EQ(scene(), "nameAdventurer") << "the fade is half way only after 200 ms";
    waitMs(100);
    EXPECT_EQ(scene(), "ourHeroine");
    EXPECT_TRUE(eng().stage.curtain().visible());
    // Waits for what is left of the 400 ms fade plus one. If the two waits above took exactly 250
    // ms this is 151 ms; measuring from `tapped` allows for waits that end on a frame.
    waitMs(400 - (eng().clock.now() - tapped) + 1);
    EXPECT_FALSE(eng().stage.curtain().visible());
    EXPECT_EQ(shown["ourHeroine"], 1);
    EXPECT_EQ(eng().scenes.find("nameAdventurer"), nullptr) << "the prompt removed itself";
}

TEST_F(PromptSceneTest, EachNamingStoresIntoItsOwnVariable) {
    firstNaming("English");
    enter("nameAdventurer");
    answer("iris");
    tapMark("✔");
    // Outlasts the 400 ms fade, so the first prompt has removed itself before the same scene name
    // is entered again.
    waitMs(500);
    store().set("setVariable", "adventurer1");
    store().set("defaultName", "Rose");
    enter("nameAdventurer");
    answer("rosa");
    tapMark("✔");
    EXPECT_EQ(store().get("adventurer1").text(), "Rosa");
    EXPECT_EQ(store().get("MCname").text(), "Iris");
}

TEST_F(PromptSceneTest, DecliningAsksAgainInTheSameLanguageWithTheDefault) {
    // The prompt column is the language's prompt1 plus a colon. The Japanese prompt1 ends in a
    // colon of its own, so two are expected there.
    struct Case {
        const char* language;
        const char* prompt;
        const char* confirmation;
    } cases[] = {
        {"English", "Your name is :", "Your name is Mina, right?"},
        {"Japanese", "あなたの名前は::", "あなたの名前は:Minaでよろしいですか？"},
        {"Spanish", "Tu nombre es :", "Tu nombre es Mina, verdad?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        firstNaming(c.language);
        enter("nameAdventurer");
        answer("mina");
        ASSERT_NE(findText(c.confirmation), nullptr);
        tapMark("✘");
        // As in enter(), one frame for the prompt and one for the keyboard scene it asks from.
        frames(2);
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
        EXPECT_EQ(store().get("inputBoxPrompt").text(), c.prompt);
        EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
        EXPECT_EQ(inputBox().inputBuffer(), "Iris") << "the default, not the declined name";
        EXPECT_EQ(store().get("MCname").text(), "Iris") << "unchanged since start-up";
        // The box is still open after declining; going back closes it before the next language
        // starts.
        eng().scenes.gotoScene("asker");
        frames(1);
    }
}

TEST_F(PromptSceneTest, TheNamePromptRaisesOnlyALowerCaseFirstLetter) {
    // A leading digit stays as it is. An empty name has no first letter to raise and is stored
    // empty, without falling back to the default "Iris".
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"iris", "Iris"}, {"9lives", "9lives"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        firstNaming("English");
        enter("nameAdventurer");
        answer(c.typed);
        tapMark("✔");
        EXPECT_EQ(store().get("MCname").text(), c.stored);
        waitMs(500);
    }
}

TEST_F(PromptSceneTest, TheTextPromptStoresAsTypedAndKeepsInputBuffer) {
    firstNaming("English");
    store().set("setVariable", "Label");
    store().set("prompt1EN", "Label is ");
    store().set("prompt2EN", " ?");
    store().set("defaultName", "");
    enter("InputScene");
    answer("forest");
    ASSERT_NE(findText("Label is forest ?"), nullptr);
    tapMark("✔");
    // Two differences from the name prompt: the first letter stays lower case, and inputBuffer
    // keeps the answer where the name prompt puts back "input unset".
    EXPECT_EQ(store().get("Label").text(), "forest");
    EXPECT_EQ(store().get("inputBuffer").text(), "forest");
    waitMs(500);
    EXPECT_EQ(scene(), "ourHeroine");
    EXPECT_EQ(eng().scenes.find("InputScene"), nullptr);
}

TEST_F(PromptSceneTest, BackgroundAloneForAnUnknownLanguage) {
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        firstNaming(language);
        eng().scenes.gotoScene("nameAdventurer");
        // Exactly one frame, because a known language leaves for the keyboard on the next one and
        // takes this view away.
        frames(1);
        engine::Group& view = eng().scenes.current()->view();
        ASSERT_GE(view.size(), 1u);
        // The background must be the first child. The cast gives null for another kind of object,
        // which the assertion below catches.
        auto* picture = dynamic_cast<engine::Image*>(view.children()[0].get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path(), "backgrounds/you.png");
        EXPECT_FLOAT_EQ(picture->width(), 1000);
        EXPECT_FLOAT_EQ(picture->height(), 800);
        EXPECT_FLOAT_EQ(picture->x(), engine::contentCentreX);
        EXPECT_FLOAT_EQ(picture->y(), engine::contentCentreY);
        const bool known = std::string(language) == "English";
        EXPECT_EQ(view.size() == 1u, !known) << "the console only for a known language";
        frames(1);  // the view is gone once a known language has asked
        // French has no prompt texts, so the scene stays where it is and asks nothing.
        EXPECT_EQ(scene(), known ? quill::sceneNames::LinuxScreenKeyboardScene : "nameAdventurer");
        eng().scenes.gotoScene("asker");
        frames(1);
    }
}

}  // namespace
}  // namespace dialogtest
