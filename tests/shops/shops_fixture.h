#pragma once
// The whole game over the headless backend on the journey's fixture level,
// standing in a town: helpers to enter the shop menu, tap its labels, type a
// count in the keyboard scene and answer the alert box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_console.h"
#include "dialogs/keyboard_scene.h"
#include "game/scene_names.h"
#include "journey/journey_fixture.h"
#include "shops/buy_store_item_scene.h"
#include "shops/wares.h"

namespace shoptest {

class ShopTest : public journeytest::JourneyTest {
protected:
    // The game started, the language chosen, a purse and stores of our own,
    // and the shop menu on screen (as the journey leaves it, without a town flag).
    void enterShop(const std::string& language = "English", double gold = 4000) {
        start(1);
        frames(1);
        store().set("language", language);
        store().set("gold", gold);
        store().set("KGofFood", 0);
        store().set("MPpotions", 0);
        store().set("HPpotions", 0);
        store().set("NumberOfUnicorns", 20);
        store().set("defaultName", "");
        goTo("shopMenu");
    }
    void goTo(const std::string& name) {
        eng().scenes.gotoScene(name);
        frames(1);
    }
    // Taps a ware's entry (by its label) and lets the item scene pass on.
    void chooseWare(const std::string& label) {
        tapText(label);
        frames(1);
    }
    // From the printed arrival text to the keyboard scene: Continue, then the box.
    void toKeyboard() {
        tapContinue();
        frames(1);
        ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
    }
    // Types `text` (bytes as key names, a blank as "space") and presses enter.
    void typeAnswer(const std::string& text) {
        for (char c : text) key(c == ' ' ? "space" : std::string(1, c));
        key("enter");
        frames(1);
    }
    void key(const std::string& name) {
        eng().input.key({name, engine::KeyPhase::down});
        frames(1);
        eng().input.key({name, engine::KeyPhase::up});
        frames(1);
    }
    // The whole exchange for one count: Continue, type, enter, back at the check.
    void answer(const std::string& text) {
        toKeyboard();
        typeAnswer(text);
        ASSERT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
    }
    // The print queue of the last slow print: the whole text, its unseen last
    // character included (a text is consumed as it prints; the queue is kept).
    std::string printed() { return app.console().slowPrint().queue(); }
    std::string logLines() {
        std::string all;
        for (const std::string& l : eng().log.takeRecent()) all += l + "\n";
        return all;
    }
    engine::Group& viewOf(const std::string& name) {
        engine::Scene* s = eng().scenes.find(name);
        EXPECT_NE(s, nullptr) << name;
        return s->view();
    }
    // The visible text labels directly in `g`, in drawing order.
    static std::vector<engine::TextLabel*> texts(engine::Group& g) {
        std::vector<engine::TextLabel*> out;
        for (auto& c : g.children())
            if (c->type() == engine::ObjectType::text && c->visible())
                out.push_back(static_cast<engine::TextLabel*>(c.get()));
        return out;
    }
    // Lets a fade of 400 ms run out.
    void afterFade() { waitMs(quill::purchaseFadeMs + 50); }
};

}  // namespace shoptest
