// The prologue played through as a player plays it: every scene's picture, its
// steps in order, its hand-over, the five namings and the end in the shop.
#include <string>
#include <vector>

#include "story_fixture.h"

#include "game/scene_names.h"

namespace storytest {
namespace {

// Plays the story scenes from "tavern" to "shopMenu" against one table whose row order is the
// order of play. The first test walks that table in each language without jumping, so whatever a
// row's hand-over or naming leaves on screen is what the next row starts from. routinesIn turns a
// row into the list runScene should return, and the fixture class checks the picture and answers
// the name prompt. The other two tests enter scenes directly, one to read the naming parameters
// from the store, the other to measure writing speed.
struct ChainScene {
    const char* scene;
    const char* picture;
    float width;
    double delayMs;                  // per character
    std::vector<std::string> steps;  // routine names without their language ending
    // Compared exactly with what currentRoutine() reports, so it has to be spelled as the game
    // spells it.
    const char* handOver;            // "...ForName" gets the ending, a fade's name does not
    // When this is nullptr the chain test skips the naming checks and never reads prompt1EN, so
    // the two are null together.
    const char* namedVariable;       // the naming after it, or nullptr
    const char* prompt1EN;           // that naming's question, to know it is its own
};

const std::vector<ChainScene>& chain() {
    static const std::vector<ChainScene> c = {
        {"tavern", "backgrounds/Tavern-of-a-Thousand-Tales.png", 1400, 50, {"prologue", "monogatari1", "monogatari2"},
         "promtForName", "MCname", "Your name is "},
        {"ourHeroine", "backgrounds/you.png", 1000, 100, {"welcomeHeroine", "storyContinues"}, "gotoNightshadeScreen",
         nullptr, nullptr},
        {"nightShade", "backgrounds/nighhtshade.png", 1000, 100, {"nightShade", "spotsTableWithFourHeroines"},
         "gotoFiveHeroinsTable", nullptr, nullptr},
        {"fiveHeroinesTable", "backgrounds/fiveHeroinesAtTable.png", 1000, 50, {"ourFiveHeroinesMeet", "introductions"},
         "promptForName", "adventurer1", "Adventurer 1's name is "},
        {"Adventurer1introduction", "backgrounds/adventurer1.png", 1000, 100, {"welcomeHeroine"}, "promptForName",
         "adventurer2", "Adventurer 2's name is "},
        {"Adventurer2introduction", "backgrounds/adventurer2.png", 1000, 100, {"welcomeHeroine"}, "promptForName",
         "adventurer3", "Adventurer 3's name is "},
        {"Adventurer3introduction", "backgrounds/adventurer3.png", 1000, 100, {"welcomeHeroine"}, "promptForName",
         "adventurer4", "Adventurer 4's name is "},
        {"Adventurer4introduction", "backgrounds/adventurer4.png", 1000, 100, {"welcomeHeroine"},
         "gotoFiveHeroinesConversation", nullptr, nullptr},
        {"fiveHeroinesConversation", "backgrounds/fiveHeroinesAtTable.png", 1000, 50,
         {"youSay", "adventurer1says", "adventurer2says", "adventurer3says", "adventurer4says", "adventureBegins"},
         "gotoMistralsEnd", nullptr, nullptr},
    };
    return c;
}

// The given names of a scene's routines in one language.
std::vector<std::string> routinesIn(const ChainScene& s, const std::string& suffix) {
    std::vector<std::string> out;
    // One step breaks the pattern: "introductions" is "iEN" in English, but "introductionsJP" and
    // "introductionsES" in the others.
    for (const std::string& step : s.steps)
        out.push_back(step == "introductions" && suffix == "EN" ? "iEN" : step + suffix);
    const std::string handOver = s.handOver;
    // "promptForName" becomes "promptForNameJP" in Japanese, while "gotoNightshadeScreen" stays as
    // it is.
    out.push_back(handOver.ends_with("ForName") ? handOver + suffix : handOver);
    return out;
}

// An ASSERT in these helpers returns from the helper only; the calling test goes on to its next
// line.
class StoryChainTest : public StoryTest {
protected:
    void expectPicture(const ChainScene& s) {
        engine::Group& view = eng().scenes.current()->view();
        // The picture has to be the view's first child; the size is asserted first because
        // children()[0] may not be read on an empty view.
        ASSERT_GE(view.size(), 1u);
        auto* picture = dynamic_cast<engine::Image*>(view.children()[0].get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path(), s.picture);
        EXPECT_FALSE(picture->missing());
        EXPECT_FLOAT_EQ(picture->width(), s.width);
        // The height is the same for every scene; only the width varies, 1400 for the tavern and
        // 1000 for the rest.
        EXPECT_FLOAT_EQ(picture->height(), 800);
        EXPECT_FLOAT_EQ(picture->x(), engine::contentCentreX);
        EXPECT_FLOAT_EQ(picture->y(), engine::contentCentreY);
    }
    // Confirms the offered default as it stands in the box.
    void acceptDefault() {
        // Needs the prompt already on screen, as runScene leaves it after a naming hand-over.
        // Unlike answerName it sends no escape, which would clear the default.
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
        physicalKey("enter");
        ASSERT_EQ(scene(), quill::sceneNames::nameAdventurer);
        tapText("✔");
        waitMs(450);
    }
};

TEST_F(StoryChainTest, TheChainRunsFromTheTavernToTheShopInEveryLanguage) {
    struct Case {
        const char* language;
        const char* suffix;
    } cases[] = {{"English", "EN"}, {"Japanese", "JP"}, {"Spanish", "ES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        enter(c.language, "tavern");
        // Taken once the tavern is entered and compared after the last scene, so the test asks
        // only that nothing changed in between, not which track plays.
        const std::optional<std::string> music = eng().audio.music();
        for (const ChainScene& s : chain()) {
            SCOPED_TRACE(s.scene);
            // Stops the test at the first wrong scene, since every later row would be out of step
            // with the game.
            ASSERT_EQ(scene(), s.scene);
            expectPicture(s);
            EXPECT_EQ(console().layoutCode(), c.suffix);
            // Plays the scene to its end and leaves it, so the picture has to be checked before
            // this.
            EXPECT_EQ(runScene(), routinesIn(s, c.suffix));
            if (!s.namedVariable) continue;
            EXPECT_EQ(store().get("setVariable").text(), s.namedVariable);
            // The English question identifies the naming in the Japanese and Spanish runs too,
            // because a naming scene stores its prompts for all languages whichever one is played.
            EXPECT_EQ(store().get("prompt1EN").text(), s.prompt1EN);
            acceptDefault();
        }
        EXPECT_EQ(scene(), "shopMenu");
        EXPECT_EQ(store().get("defaultName"), engine::Value("")) << "the shop's prompts open empty";
        EXPECT_FALSE(store().get("enteredMistalsEnd").boolean()) << "no arrival flag: the journey starts afresh";
        EXPECT_EQ(eng().audio.music(), music) << "the story leaves the music alone";
        const char* defaults[][2] = {{"MCname", "Iris"},     {"adventurer1", "Rose"},  {"adventurer2", "Lily"},
                                     {"adventurer3", "Lilac"}, {"adventurer4", "Viera"}};
        // Read only after the whole chain, so a later naming that overwrote an earlier name would
        // show here.
        for (auto& [key, name] : defaults) EXPECT_EQ(store().get(key).text(), name) << key;
    }
}

// Each naming stores its ten parameters on entry, byte for byte.
TEST_F(StoryChainTest, EachNamingSceneStoresItsParametersOnEntry) {
    struct Case {
        const char* scene;
        const char* values[10];  // setVariable, defaultName, backgroundImage, nextScreenName, prompts EN JP ES
    } cases[] = {
        {"tavern",
         {"MCname", "Iris", "backgrounds/you.png", "ourHeroine", "Your name is ", ", right?", "あなたの名前は:",
          "でよろしいですか？", "Tu nombre es ", ", verdad?"}},
        {"fiveHeroinesTable",
         {"adventurer1", "Rose", "backgrounds/adventurer1.png", "Adventurer1introduction", "Adventurer 1's name is ",
          ", right?", "冒険者その１の名前は:", "でよろしいですか？", "El nombre de la aventurera 1 es ", " verdad?"}},
        {"Adventurer1introduction",
         {"adventurer2", "Lily", "backgrounds/adventurer2.png", "Adventurer2introduction", "Adventurer 2's name is ",
          " , right?", "冒険者その2の名前は:", "でよろしいですか？", "El nombre de la aventurera 2 es ", " verdad?"}},
        {"Adventurer2introduction",
         {"adventurer3", "Lilac", "backgrounds/adventurer3.png", "Adventurer3introduction", "Adventurer 3's name is ",
          " right?", "冒険者その3の名前は:", "でよろしいですか？", "El nombre de la aventurera 3 es ", " verdad?"}},
        {"Adventurer3introduction",
         {"adventurer4", "Viera", "backgrounds/adventurer4.png", "Adventurer4introduction", "Adventurer 4's name is ",
          ", right?", "冒険者その4の名前は:", "でよろしいですか？", "El nombre de la aventurera 4 es ", " verdad?"}},
    };
    // Same order as Case::values: values[i] is expected under keys[i], so values[3] belongs to
    // "nextScreenName". Reordering one means reordering the other.
    const char* keys[10] = {"setVariable", "defaultName", "backgroundImage", "nextScreenName", "prompt1EN",
                            "prompt2EN",   "prompt1JP",   "prompt2JP",       "prompt1ES",      "prompt2ES"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Overwrites what the previous case stored. prompt2JP is the same in all five rows, so
        // without this a scene that failed to store it would still pass.
        for (const char* key : keys) store().set(key, "left from before");
        enter("English", c.scene);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(store().get(keys[i]).text(), c.values[i]) << keys[i];
    }
    // The scenes without a naming leave the parameters as they found them.
    for (const char* sceneName : {"ourHeroine", "nightShade", "Adventurer4introduction", "fiveHeroinesConversation"}) {
        // Set again before each scene, so that a scene which does write it is reported under its
        // own name.
        store().set("setVariable", "left from before");
        enter("English", sceneName);
        EXPECT_EQ(store().get("setVariable").text(), "left from before") << sceneName;
    }
}

TEST_F(StoryChainTest, EachSceneWritesAtItsOwnPacePerCharacter) {
    for (const ChainScene& s : chain()) {
        SCOPED_TRACE(s.scene);
        enter("English", s.scene);
        const std::size_t before = console().slowPrint().textBeingPrinted().size();
        waitMs(1000);
        // The text still to be printed shrinks as characters are written, so the difference is how
        // many were written in the second waited.
        const std::size_t taken = before - console().slowPrint().textBeingPrinted().size();
        // A delay of 50 ms gives 20 characters in the second and 100 ms gives 10; one more or less
        // is allowed for where the wait falls between two characters.
        EXPECT_NEAR(double(taken), 1000 / s.delayMs, 1);
    }
}

}  // namespace
}  // namespace storytest
