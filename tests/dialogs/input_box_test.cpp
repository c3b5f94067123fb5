// The input box in the keyboard scene: its objects, both keyboards, the pending
// key, acceptance and closing.
#include <string>
#include <vector>

#include "console/text_console.h"
#include "game/scene_names.h"
#include "dialogs_fixture.h"

namespace dialogtest {
namespace {

using engine::contentCentreX;
using engine::contentCentreY;

// Every test starts in the "asker" scene with the box closed. The helpers hand out raw pointers
// into the box's layer, and that layer is emptied when the box closes, so look objects up again
// after each opening instead of keeping them.
class InputBoxTest : public DialogsTest {
protected:
    void SetUp() override { startOnAsker(); }

    engine::Group& layer() { return inputBox().LinuxInputBoxElements(); }
    // The static_cast is unchecked, so T has to be the class that belongs to `type`; a mismatched
    // pair would still compile. The result keeps the layer's child order.
    template <class T>
    std::vector<T*> all(engine::ObjectType type) {
        std::vector<T*> out;
        for (auto& c : layer().children())
            if (c->type() == type) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // Null unless the layer holds exactly one image, so a null check on the result also catches a
    // second, unexpected image.
    engine::Image* okButton() {
        auto images = all<engine::Image>(engine::ObjectType::image);
        return images.size() == 1 ? images[0] : nullptr;
    }
    // A counting key listener registered before the box opens, as another screen's would be.
    int& keysSeenBehind() {
        // The listener counts and then returns false. Each call registers another listener, so
        // calling this twice in one test would count every key event twice.
        eng().input.onKey([this](const engine::KeyEvent&) { return ++m_behind, false; }, m_behindOwner.token());
        return m_behind;
    }

private:
    int m_behind = 0;
    engine::Lifetime m_behindOwner;
};

TEST_F(InputBoxTest, OpensWithItsObjectsAndTheDefaultText) {
    openKeyboard("Your name is :", "Lily");
    ASSERT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);
    EXPECT_TRUE(layer().visible());
    EXPECT_FALSE(app.console().view().continueVisible());

    auto rects = all<engine::Rect>(engine::ObjectType::rect);
    ASSERT_EQ(rects.size(), 2u);
    struct RectCase {
        float x, y, w, h;
        engine::Color fill;
    } rectCases[] = {
        {contentCentreX, contentCentreY, 900, 750, {0, 0, 0, 0.5f}},
        {contentCentreX, contentCentreY + 100, 600, 50, {1, 1, 1, 0.5f}},
    };
    // Compared by index, so the order in which the box adds its rectangles is checked too: the 900
    // by 750 panel first, then the 600 by 50 field.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(rects[i]->x(), rectCases[i].x) << i;
        EXPECT_FLOAT_EQ(rects[i]->y(), rectCases[i].y) << i;
        EXPECT_FLOAT_EQ(rects[i]->width(), rectCases[i].w) << i;
        EXPECT_FLOAT_EQ(rects[i]->height(), rectCases[i].h) << i;
        EXPECT_EQ(rects[i]->fill(), rectCases[i].fill) << i;
        EXPECT_EQ(rects[i]->stroke(), engine::colors::white) << i;
        EXPECT_FLOAT_EQ(rects[i]->strokeWidth(), 5) << i;
    }
    engine::Image* ok = okButton();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->path(), "img/ok.png");
    EXPECT_FLOAT_EQ(ok->x(), 600);
    EXPECT_FLOAT_EQ(ok->y(), 800);
    EXPECT_FLOAT_EQ(ok->width(), 200);
    EXPECT_FLOAT_EQ(ok->height(), 100);

    engine::TextLabel* prompt = findIn(layer(), "Your name is :");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FLOAT_EQ(prompt->x(), contentCentreX);
    EXPECT_FLOAT_EQ(prompt->y(), contentCentreY);
    ASSERT_NE(editText(), nullptr);
    frames(1);
    EXPECT_EQ(editText()->text(), "Lily") << "shown from the box's first frame on";
    EXPECT_EQ(textsIn(layer()).size(), 2u + 40u) << "prompt, edit text and forty keys";
    for (engine::TextLabel* t : textsIn(layer())) EXPECT_FLOAT_EQ(t->style().size, 50) << t->text();
}

TEST_F(InputBoxTest, BothKeyboardsTypeTheSameText) {
    // Three deletions turn "Lily" into "L". For "ab" there is one deletion more than there are
    // letters: the third meets an empty buffer and must leave it empty, so the "x" after it gives
    // just "x". "deleteBack" and "back" are both accepted from a physical keyboard.
    struct Case {
        const char* defaultName;
        std::vector<std::string> screenKeys, physicalKeys;
        const char* typed;
    } cases[] = {
        {"", {"r", "o", "s", "e"}, {"r", "o", "s", "e"}, "rose"},
        {"Lily", {"<<", "<<", "<<"}, {"deleteBack", "deleteBack", "deleteBack"}, "L"},
        {"Lily", {"space", "-", "_", "7"}, {"space", "-", "_", "7"}, "Lily -_7"},
        {"ab", {"<<", "<<", "<<", "x"}, {"deleteBack", "back", "deleteBack", "x"}, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (bool onScreen : {true, false}) {
            // Leaving for "asker" closes the box of the previous pass, so each opening starts from
            // the case's own default and not from text typed before.
            eng().scenes.gotoScene("asker");
            frames(1);
            openKeyboard("?", std::string(c.defaultName));
            for (const std::string& k : onScreen ? c.screenKeys : c.physicalKeys)
                onScreen ? screenKey(k) : physicalKey(k);
            EXPECT_EQ(inputBox().inputBuffer(), c.typed) << (onScreen ? "on screen" : "physical");
            EXPECT_EQ(editText()->text(), c.typed);
        }
    }
}

TEST_F(InputBoxTest, AKeyActsOnlyWhenReleasedAndOnlyTheLastReleaseOfAFrameCounts) {
    openKeyboard("?", "Li");
    // Presses without a release: had any of them acted, "Li" would have grown, been cleared or
    // lost a letter, or the box would have closed.
    for (const char* k : {"a", "escape", "enter", "deleteBack"}) eng().input.key({k, engine::KeyPhase::down});
    frames(3);
    EXPECT_EQ(inputBox().inputBuffer(), "Li");
    EXPECT_EQ(scene(), quill::sceneNames::LinuxScreenKeyboardScene);

    // Two releases before one frame: the second replaces the first as the pending key, so "Li"
    // becomes "Liy" and the "l" is lost.
    eng().input.key({"l", engine::KeyPhase::up});
    eng().input.key({"y", engine::KeyPhase::up});
    EXPECT_EQ(inputBox().downkey(), "y");
    EXPECT_EQ(editText()->text(), "Li") << "nothing applied before the frame";
    frames(1);
    EXPECT_EQ(inputBox().inputBuffer(), "Liy");
    // Applying the key also clears it; otherwise the next frame would add "y" again.
    EXPECT_EQ(inputBox().downkey(), "");
}

TEST_F(InputBoxTest, KeysGoToTheBoxAloneWhileItIsOpen) {
    // Held by reference, so the later checks read the live count.
    int& behind = keysSeenBehind();
    openKeyboard("?", "");
    physicalKey("a");
    EXPECT_EQ(behind, 0);
    // Enter closes the box, yet neither its press nor its release may reach the listener behind:
    // the final count of 2 is made up by the last "a" alone.
    physicalKey("enter");
    ASSERT_EQ(scene(), "asker");
    physicalKey("a");
    EXPECT_EQ(behind, 2) << "down and up reach the other listener once the box has closed";
}

TEST_F(InputBoxTest, OkAcceptsTheBufferAndClosesEverything) {
    // Four deletions empty "Lily", and the empty text is accepted as the answer; the default does
    // not come back.
    struct Case {
        const char* defaultName;
        int backs;
        const char* answer;
    } cases[] = {{"Lily", 0, "Lily"}, {"Lily", 4, ""}, {"", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        openKeyboard("?", std::string(c.defaultName));
        for (int i = 0; i < c.backs; ++i) screenKey("<<");
        ASSERT_NE(okButton(), nullptr);
        press(*okButton());
        frames(1);
        EXPECT_EQ(store().get("inputBuffer").text(), c.answer);
        EXPECT_EQ(scene(), "asker");
        // The box object outlives each opening; only the layer's content goes, which is why the
        // loop can open it again.
        EXPECT_EQ(layer().size(), 0u);
        EXPECT_FALSE(layer().visible());
        EXPECT_FALSE(inputBox().isOpen());
    }
}

TEST_F(InputBoxTest, AnAbsentDefaultStartsEmpty) {
    openKeyboard("?", engine::Value());
    EXPECT_EQ(editText()->text(), "");
    physicalKey("enter");
    // Compares whole values, so the stored answer has to be an empty string and not an absent
    // value.
    EXPECT_EQ(store().get("inputBuffer"), engine::Value(""));
}

TEST_F(InputBoxTest, LeavingTheKeyboardSceneWithoutAnAnswerClosesTheBox) {
    openKeyboard("?", "Lily");
    eng().scenes.gotoScene("asker");
    frames(1);
    EXPECT_FALSE(inputBox().isOpen());
    EXPECT_EQ(layer().size(), 0u);
    // "input unset" marks that no answer was given; the default "Lily" must not be stored just
    // because the box closed.
    EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
}

}  // namespace
}  // namespace dialogtest
