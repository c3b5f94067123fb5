#pragma once
// The whole game in-process for the story: walk the prologue as a player does,
// one Continue tap to show a step at top speed and one to move on, and answer
// the name prompts with physical keys. A stand-in "shopMenu" is registered when
// the game has none, so the chain's end can be reached either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_console.h"
#include "dialogs/dialogs_fixture.h"
#include "game/scene_names.h"
#include "story/story_scene.h"

namespace storytest {

class StoryTest : public dialogtest::DialogsTest {
protected:
    void SetUp() override {
        start(1);
        frames(1);
        if (!eng().scenes.exists("shopMenu")) addFixtureScene("shopMenu");
    }

    quill::TextConsole& console() { return app.console(); }
    const std::vector<std::string>& rows() { return console().grid().rows(); }
    quill::StoryScene* story() { return dynamic_cast<quill::StoryScene*>(eng().scenes.current()); }
    std::string routine() { return story() ? story()->currentRoutine() : std::string(); }

    // Enters a story scene as the game does (the story choice: no effect).
    void enter(const std::string& language, const std::string& storyScene) {
        store().set("language", language);
        eng().scenes.gotoScene(storyScene);
        frames(1);
    }

    void tapContinue() { tapText(console().layout().continueText); }

    // Lets the step on screen write its first character, shows the rest at top
    // speed and waits until it has ended. A tap before the first character
    // would skip the step, as it does for a player.
    void finishStep() {
        settle();
        for (int i = 0; i < 600 && !console().printing(); ++i) frames(1);
        ASSERT_TRUE(console().printing()) << "no step is printing on " << scene();
        tapContinue();
        for (int i = 0; i < 600 && console().charTimerRunning(); ++i) frames(1);
        ASSERT_FALSE(console().charTimerRunning());
    }
    // Finishes the step on screen and moves on with the next tap.
    void nextStep() {
        finishStep();
        tapContinue();
    }
    // Runs every step of the scene on screen and its hand-over, until the next
    // scene is on screen; the routines met on the way are returned in order,
    // the hand-over's last.
    std::vector<std::string> runScene() {
        settle();
        quill::StoryScene* here = story();
        EXPECT_NE(here, nullptr) << scene() << " is no story scene";
        std::vector<std::string> seen;
        if (!here) return seen;
        for (int guard = 0; guard < 3000 && eng().scenes.current() == here; ++guard) {
            if (seen.empty() || seen.back() != here->currentRoutine()) seen.push_back(here->currentRoutine());
            if (!console().charTimerRunning()) {
                frames(1);  // the hand-over's fade
                continue;
            }
            nextStep();
            if (::testing::Test::HasFatalFailure()) break;
        }
        if (seen.back() != here->currentRoutine()) seen.push_back(here->currentRoutine());
        settle();
        return seen;
    }
    // Lets a running fade end, so that taps reach the scene again.
    void settle() {
        for (int i = 0; i < 60 && eng().scenes.changing(); ++i) frames(1);
    }

    // Answers the open name prompt: clears the field, types `typed`, accepts with
    // enter and confirms with "✔" (or declines with "✘"), then lets the fade run.
    void answerName(const std::string& typed, bool confirm = true) {
        for (int i = 0; i < 3 && scene() != quill::sceneNames::LinuxScreenKeyboardScene; ++i) frames(1);
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
        physicalKey("escape");
        for (char c : typed) physicalKey(std::string(1, c));
        physicalKey("enter");
        ASSERT_EQ(scene(), quill::sceneNames::nameAdventurer);
        tapText(confirm ? "✔" : "✘");
        waitMs(confirm ? 450 : 50);
    }

    // A row text without its trailing blank cells (spaces or U+3000).
    static std::string trimmed(std::string row) {
        for (;;) {
            if (!row.empty() && row.back() == ' ') row.pop_back();
            else if (row.size() >= 3 && row.compare(row.size() - 3, 3, "\u3000") == 0) row.resize(row.size() - 3);
            else return row;
        }
    }
    std::vector<std::string> trimmedRows() {
        std::vector<std::string> out;
        for (const std::string& r : rows()) out.push_back(trimmed(r));
        return out;
    }
    // Every row, trimmed and joined: a name that a wrap splits is whole again.
    std::string joinedRows() {
        std::string out;
        for (const std::string& r : trimmedRows()) out += r;
        return out;
    }
    // Every row joined by "|", trimmed: what a reader sees, for messages.
    std::string screenText() {
        std::string out;
        for (const std::string& r : trimmedRows()) out += r + "|";
        return out;
    }
};

}  // namespace storytest
