// The difficulty, story-choice and game-over screens, on the fake backend (their
// rules need no fonts or pictures).
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/fake_graphics.h"
#include "frontend/choose_difficulty_scene.h"

namespace {

class FrontEndScreens : public ::testing::Test {
protected:
    FrontEndScreens() {
        app.engine().log.setEcho(false);
        app.start(1);
    }
    engine::Engine& eng() { return app.engine(); }
    void go(const std::string& scene) {
        eng().scenes.gotoScene(scene);
        eng().advanceFrame(engine::frameMs);
    }
    // Finds a direct child of the current view by its exact text and does not ask whether it is
    // visible, which lets a test reach a hidden label. The view owns the result, so look it up
    // again after a scene change.
    engine::TextLabel* label(const std::string& text) {
        for (auto& o : eng().scenes.current()->view().children())
            if (auto* t = dynamic_cast<engine::TextLabel*>(o.get()); t && t->text() == text) return t;
        return nullptr;
    }
    // Taps the point where the label stands, not the label itself, then runs a frame so that the
    // effect can be checked on return.
    void tap(engine::TextLabel& l) {
        eng().input.tap(l.x(), l.y());
        eng().advanceFrame(engine::frameMs);
    }

    // Stands before the app so that it is built first and destroyed last.
    enginetest::FakeBackend backend;
    quill::GameApp app{backend, engine::Paths("/no-resources", "/no-documents"),
                       quill::GameSettings{"https://maker.example/page"}};
};

TEST_F(FrontEndScreens, EachDifficultySetsItsResources) {
    struct Case {
        const char* button;
        const char* difficulty;
        double gold, hp, mp, unicorns, food;
    } cases[] = {{"Easy", "easy", 10000, 50, 50, 40, 50},
                 {"Normal", "normal", 3000, 5, 5, 20, 25},
                 {"Hard", "hard", 400, 0, 0, 5, 10}};
    // One app runs all three cases, so each tap must overwrite what the one before stored: gold
    // goes from 10000 to 3000 to 400.
    for (const Case& c : cases) {
        eng().store.set("language", "English");
        go("chooseDifficulty");
        engine::TextLabel* button = label(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        tap(*button);
        EXPECT_EQ(eng().scenes.currentName(), "sotryOrSkipStory");
        auto& s = eng().store;
        EXPECT_EQ(s.get("difficulty").text(), c.difficulty);
        EXPECT_EQ(s.get("gold").number(), c.gold);
        EXPECT_EQ(s.get("HPpotions").number(), c.hp);
        EXPECT_EQ(s.get("MPpotions").number(), c.mp);
        EXPECT_EQ(s.get("NumberOfUnicorns").number(), c.unicorns);
        EXPECT_EQ(s.get("KGofFood").number(), c.food);
    }
}

TEST_F(FrontEndScreens, TheLevelEditorEntryNeitherShowsNorAnswers) {
    eng().store.set("language", "Spanish");
    go("sotryOrSkipStory");
    // Shows that the screen did come up in Spanish; the editor's label keeps its English text
    // there.
    ASSERT_NE(label("Brincar historia"), nullptr);
    engine::TextLabel* editor = label("Level editor");
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->visible());
    tap(*editor);
    EXPECT_EQ(eng().scenes.currentName(), "sotryOrSkipStory");
}

TEST_F(FrontEndScreens, GameOverOnLinuxRestartsTheThemeAndEndsTheRun) {
    go("GameOver");
    // With the music stopped here, the theme found after the tap must have been started after this
    // point.
    eng().audio.stopMusic();
    tap(*label("OK"));
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/QuillmarshOpening.mp3");
    EXPECT_TRUE(eng().system.quitRequested());
    EXPECT_EQ(eng().system.exitStatus(), 0);
}

TEST_F(FrontEndScreens, GameOverInABrowserOpensTheMakersPageAndStays) {
    // Set before the screen opens, so it holds whether the platform is read on opening or on the
    // tap.
    backend.fakeSystem().platformName = engine::Platform::browser;
    go("GameOver");
    tap(*label("OK"));
    // The second tap finds the label again and opens the page again, so the list holds the address
    // twice.
    tap(*label("OK"));
    std::vector<std::string> expected = {"https://maker.example/page", "https://maker.example/page"};
    EXPECT_EQ(backend.fakeSystem().opened, expected);
    EXPECT_FALSE(eng().system.quitRequested());
    EXPECT_EQ(eng().scenes.currentName(), "GameOver");
}

// On a platform of this kind a tap neither opens a page nor ends the run; the theme is still the
// music afterwards.
TEST_F(FrontEndScreens, GameOverElsewhereDoesNothingMore) {
    backend.fakeSystem().platformName = engine::Platform::other;
    go("GameOver");
    tap(*label("OK"));
    EXPECT_TRUE(backend.fakeSystem().opened.empty());
    EXPECT_FALSE(eng().system.quitRequested());
    EXPECT_EQ(eng().audio.music().value_or(""), "audio/QuillmarshOpening.mp3");
}

}  // namespace

namespace {

TEST_F(FrontEndScreens, TheDifficultyLabelsFollowTheChosenLanguage) {
    eng().store.set("language", "Japanese");
    go("chooseDifficulty");
    for (const char* text : {"難易度（なんいど）", "簡単", "普通", "難しい"}) EXPECT_NE(label(text), nullptr) << text;
    // The Japanese labels replace the English ones rather than joining them.
    EXPECT_EQ(label("Easy"), nullptr);
}

}  // namespace
