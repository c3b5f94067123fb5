#pragma once
// The whole game in-process with an asking scene of our own ("asker", an empty
// scene standing in for any screen that asks) and helpers that touch the
// dialogs as a player would: full touches and taps at object centres, physical
// keys released one frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_fixture.h"
#include "dialogs/dialogs.h"
#include "dialogs/keyboard_scene.h"
#include "game/scene_names.h"

namespace dialogtest {

// A scene with nothing in it, counting its showings.
class FixtureScene : public engine::Scene {
public:
    explicit FixtureScene(int& shown) : m_shown(shown) {}
    void onShowDid() override { ++m_shown; }

private:
    int& m_shown;
};

class DialogsTest : public gametest::GameTest {
protected:
    // Starts the game and stands on "asker".
    void startOnAsker() {
        addFixtureScene("asker");
        start(1);
        frames(1);
        eng().scenes.gotoScene("asker");
        frames(1);
    }
    void addFixtureScene(const std::string& name) {
        eng().scenes.registerScene(name, [this, name] { return std::make_unique<FixtureScene>(shown[name]); });
    }

    quill::Dialogs& dialogs() { return *app.context().dialogs; }
    quill::LinuxInputBox& inputBox() { return dialogs().inputBox; }

    // Asks from the current scene, as an asking screen does, and lets the keyboard scene come up.
    void openKeyboard(const std::string& prompt, const engine::Value& defaultName) {
        store().set("inputBuffer", "input unset");
        store().set("inputBoxPrompt", prompt);
        store().set("defaultName", defaultName);
        eng().scenes.gotoScene(quill::sceneNames::LinuxScreenKeyboardScene);
        frames(1);
    }

    // A full touch (began, ended) and then the tap at (x, y), without a frame.
    void pressAt(float x, float y) {
        eng().input.touch({engine::TouchPhase::began, x, y, x, y});
        eng().input.touch({engine::TouchPhase::ended, x, y, x, y});
        eng().input.tap(x, y);
    }
    // A physical key pressed in one frame and released in the next.
    void physicalKey(const std::string& name) {
        eng().input.key({name, engine::KeyPhase::down});
        frames(1);
        eng().input.key({name, engine::KeyPhase::up});
        frames(1);
    }
    // The on-screen key with that label, pressed, then a frame.
    void screenKey(const std::string& label) {
        engine::TextLabel* key = findIn(inputBox().LinuxInputBoxElements(), label);
        ASSERT_NE(key, nullptr) << "no on-screen key \"" << label << "\"";
        press(*key);
        frames(1);
    }

    // The visible children of a group that are text labels, in drawing order.
    static std::vector<engine::TextLabel*> textsIn(engine::Group& g) {
        std::vector<engine::TextLabel*> out;
        for (auto& c : g.children())
            if (c->type() == engine::ObjectType::text && c->visible())
                out.push_back(static_cast<engine::TextLabel*>(c.get()));
        return out;
    }
    static engine::TextLabel* findIn(engine::Group& g, const std::string& text) {
        for (engine::TextLabel* t : textsIn(g))
            if (t->text() == text) return t;
        return nullptr;
    }
    // The edit text of the open input box: the label 100 below the centre.
    engine::TextLabel* editText() {
        for (engine::TextLabel* t : textsIn(inputBox().LinuxInputBoxElements()))
            if (t->x() == engine::contentCentreX && t->y() == engine::contentCentreY + 100) return t;
        return nullptr;
    }

    std::map<std::string, int> shown;
};

}  // namespace dialogtest
