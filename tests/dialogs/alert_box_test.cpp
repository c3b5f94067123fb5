// The alert box: its seven objects, the answer order, stacked boxes, and taps
// that must answer nothing.
#include <string>
#include <vector>

#include "dialogs_fixture.h"

namespace dialogtest {
namespace {

using engine::contentCentreX;
using engine::contentCentreY;

// Starts each test on an empty scene and presses buttons by position, as a player would. Boxes
// stacked on each other have their buttons at the same place, so a press reaches whichever box
// takes it first.
class AlertBoxTest : public DialogsTest {
protected:
    void SetUp() override { startOnAsker(); }

    engine::Group& layer() { return eng().stage.dialogLayer(); }
    // The centres of a box's buttons and of its middle, where nothing answers.
    static constexpr float yesX = contentCentreX - 80, noX = contentCentreX + 80, buttonY = contentCentreY + 60;
    void tapYes() { pressAt(yesX, buttonY); }
    void tapNo() { pressAt(noX, buttonY); }
    // Looks for the pointer among the layer's children and uses the box only when it is found
    // there. That makes it possible to ask about a box that has been closed and may no longer
    // exist.
    bool shownOnScreen(engine::Group* box) {
        for (auto& c : layer().children())
            if (c.get() == box) return box->effectivelyVisible();
        return false;
    }
};

TEST_F(AlertBoxTest, SevenObjectsAtTheirPlaces) {
    engine::Group* box = dialogs().AlertBox("A title", "Save Game?", nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->size(), 7u);
    struct Expect {
        engine::ObjectType type;
        float x, y, w, h;  // w, h checked for rectangles only
        const char* text;
    } expected[] = {
        {engine::ObjectType::rect, contentCentreX, contentCentreY, 800, 400, ""},
        {engine::ObjectType::text, contentCentreX, contentCentreY - 100, 0, 0, "A title"},
        {engine::ObjectType::text, contentCentreX, contentCentreY - 20, 0, 0, "Save Game?"},
        {engine::ObjectType::rect, contentCentreX - 80, contentCentreY + 60, 100, 40, ""},
        {engine::ObjectType::text, contentCentreX - 80, contentCentreY + 60, 0, 0, "✔"},
        {engine::ObjectType::rect, contentCentreX + 80, contentCentreY + 60, 100, 40, ""},
        {engine::ObjectType::text, contentCentreX + 80, contentCentreY + 60, 0, 0, "✘"},
    };
    // Index 0 is the panel, which has its own grey and corner radius; the other rectangles are the
    // buttons. The type is asserted before the casts, which check nothing themselves.
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        engine::DisplayObject& o = *box->children()[i];
        const Expect& e = expected[i];
        ASSERT_EQ(o.type(), e.type);
        float cx, cy;
        o.contentPosition(cx, cy);
        EXPECT_FLOAT_EQ(cx, e.x);
        EXPECT_FLOAT_EQ(cy, e.y);
        if (e.type == engine::ObjectType::rect) {
            auto& r = static_cast<engine::Rect&>(o);
            EXPECT_FLOAT_EQ(r.width(), e.w);
            EXPECT_FLOAT_EQ(r.height(), e.h);
            EXPECT_EQ(r.fill(), engine::Color::grey(i == 0 ? 0.3f : 0.5f));
            EXPECT_FLOAT_EQ(r.cornerRadius(), i == 0 ? 15 : 10);
        } else {
            auto& t = static_cast<engine::TextLabel&>(o);
            EXPECT_EQ(t.text(), e.text);
            EXPECT_EQ(t.style().font, "fonts/ume-tgc5.ttf");
            EXPECT_FLOAT_EQ(t.style().size, 50);
            EXPECT_EQ(t.color(), engine::colors::white);
        }
    }
    auto& panel = static_cast<engine::Rect&>(*box->children()[0]);
    EXPECT_EQ(panel.stroke(), engine::Color::grey(0.2f));
    EXPECT_FLOAT_EQ(panel.strokeWidth(), 2);
}

TEST_F(AlertBoxTest, LongTitleAndMessageWrapCentred) {
    const std::string longText = "This message is far too long to stand on one single line of the alert box at all";
    engine::Group* box = dialogs().AlertBox(longText, longText, nullptr, nullptr);
    struct Case {
        std::size_t child;
        // The title wraps at 280 and the message at the panel's full width of 800. A single line
        // of size 50 stays below a height of 60, so anything taller has wrapped.
        float wrap;
    } cases[] = {{1, 280}, {2, 800}};
    for (const Case& c : cases) {
        auto& t = static_cast<engine::TextLabel&>(*box->children()[c.child]);
        EXPECT_FLOAT_EQ(t.style().wrapWidth, c.wrap) << c.child;
        EXPECT_EQ(t.style().align, engine::TextAlign::center) << c.child;
        EXPECT_LE(t.width(), c.wrap) << c.child;
        EXPECT_GT(t.height(), 60) << c.child << ": more than one line";
    }
}

// A null function is allowed for either answer: the box must still close and the scene must stay.
// Each pass opens its own box, since the first is gone after its answer.
TEST_F(AlertBoxTest, EitherButtonWithoutFunctionsJustCloses) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        engine::Group* box = dialogs().AlertBox("", "Quit Game?", nullptr, nullptr);
        ASSERT_TRUE(shownOnScreen(box));
        yes ? tapYes() : tapNo();
        frames(1);
        EXPECT_FALSE(shownOnScreen(box));
        EXPECT_EQ(scene(), "asker");
    }
}

TEST_F(AlertBoxTest, TheCallersFunctionRunsBeforeRemovalAndNoAlsoCleansUp) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        std::vector<std::string> calls;
        engine::Group* box = nullptr;
        // The lambdas are made before the box exists, so box is captured by reference and read
        // only when a button is tapped. what is copied, because the parameter is gone by then.
        auto record = [&](const char* what) {
            return [&, what] { calls.push_back(std::string(what) + (shownOnScreen(box) ? " while shown" : " after")); };
        };
        // Made visible on purpose, so that a later hiding can be seen. A yes leaves it visible; a
        // no runs the extra cleanup that hides it.
        dialogs().alertBox.LinuxAlertBoxElements().setVisible(true);
        box = dialogs().AlertBox("", "Save Game?", record("yes"), record("no"));
        yes ? tapYes() : tapNo();
        // No frame passes between the tap and these checks: the function has run and the box has
        // left the layer before the tap returns.
        EXPECT_EQ(calls, std::vector<std::string>{yes ? "yes while shown" : "no while shown"});
        EXPECT_FALSE(shownOnScreen(box));
        EXPECT_EQ(dialogs().alertBox.LinuxAlertBoxElements().visible(), yes) << "cleanup2 after a no only";
    }
}

// The first box is removed only after its function has returned, when the second is already open.
// It must remove its own group, not whichever box is newest.
TEST_F(AlertBoxTest, AFunctionThatOpensAnotherBoxLeavesItOnScreen) {
    engine::Group* second = nullptr;
    dialogs().AlertBox("", "first", [&] { second = dialogs().AlertBox("", "second", nullptr, nullptr); }, nullptr);
    tapYes();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shownOnScreen(second));
    EXPECT_NE(findText("second"), nullptr);
    EXPECT_EQ(findText("first"), nullptr);
}

TEST_F(AlertBoxTest, StackedBoxesEachCloseByTheirOwnButtons) {
    std::vector<std::string> answers;
    // The answer text is copied into the lambda, as the parameter ends with the call; the list is
    // shared by reference.
    auto answer = [&](std::string a) { return [&answers, a] { answers.push_back(a); }; };
    engine::Group* older = dialogs().AlertBox("", "older", answer("older yes"), answer("older no"));
    engine::Group* newer = dialogs().AlertBox("", "newer", answer("newer yes"), answer("newer no"));
    // The newer is drawn above the older, and both are shown.
    auto& kids = layer().children();
    // Gives a box's index in drawing order, where a higher index is drawn later and so on top. A
    // box that is not there gives the number of children.
    auto at = [&](engine::Group* g) {
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == g) return i;
        return kids.size();
    };
    EXPECT_LT(at(older), at(newer));
    EXPECT_TRUE(shownOnScreen(older) && shownOnScreen(newer));

    tapNo();  // the newer's ✘: it closes; cleanup2 hides nothing of the older
    EXPECT_EQ(answers, std::vector<std::string>{"newer no"});
    EXPECT_TRUE(shownOnScreen(older));
    EXPECT_FALSE(shownOnScreen(newer));
    // Tapped at the spot the newer box covered a moment ago. With that box closed, the press now
    // reaches the older one.
    tapYes();
    EXPECT_EQ(answers, (std::vector<std::string>{"newer no", "older yes"}));
    EXPECT_FALSE(shownOnScreen(older));
}

TEST_F(AlertBoxTest, TapsOnTheBoxAwayFromTheButtonsAnswerNothing) {
    // A tappable object of the scene lies under the box; it must not be reached.
    int sceneTaps = 0;
    engine::Group& view = eng().scenes.current()->view();
    // Covers an area far larger than the box. It listens for touches and taps alike because
    // pressAt sends both, and one that passed through the box would raise the count.
    engine::Rect* under = eng().stage.newRect(view, contentCentreX, contentCentreY, 1724, 1024);
    under->onTap([&](const engine::TapEvent&) { return ++sceneTaps, true; });
    under->onTouch([&](const engine::TouchEvent&) { return ++sceneTaps, true; });
    int answers = 0;
    engine::Group* box = dialogs().AlertBox("title", "message", [&] { ++answers; }, [&] { ++answers; });
    struct Point {
        float x, y;
    } points[] = {
        {contentCentreX, buttonY},                   // between the buttons
        {contentCentreX, contentCentreY - 20},       // on the message
        {contentCentreX - 390, contentCentreY + 190},  // a corner of the box
        {yesX, buttonY + 40},                        // just below the yes button
    };
    // The buttons reach 50 to each side and 20 up and down from their centres. This leaves 60 free
    // between them, and the last point lies 20 below the yes button. The corner point is 10 inside
    // the panel's edges, which are 400 and 200 from its centre.
    for (const Point& p : points) pressAt(p.x, p.y);
    frames(1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_TRUE(shownOnScreen(box));
}

// The box belongs to the stage's dialog layer and not to the scene's view, so leaving the scene
// does not take it away. Its yes function must still run after the change.
TEST_F(AlertBoxTest, ABoxOutlivesASceneChange) {
    addFixtureScene("elsewhere");
    int yes = 0;
    engine::Group* box = dialogs().AlertBox("", "Save Game?", [&] { ++yes; }, nullptr);
    eng().scenes.gotoScene("elsewhere");
    frames(1);
    ASSERT_EQ(scene(), "elsewhere");
    EXPECT_TRUE(shownOnScreen(box));
    tapYes();
    EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace dialogtest
