// A finger's reach: small controls take a fingertip that just misses them, the
// nearer of two neighbours takes the gap between them, a control never reaches
// over another one (only over a backdrop it lies on), and a mouse hits exactly.
#include "engine/engine_fixture.h"

using namespace enginetest;

namespace {

constexpr float reach = 100;

class TouchReachTest : public EngineTest {
protected:
    engine::Group& layer = engine.stage.sceneLayer();
    std::map<const engine::DisplayObject*, std::string> names;

    engine::Rect* control(const std::string& name, float x, float y, float w, float h) {
        engine::Rect* r = engine.stage.newRect(layer, x, y, w, h);
        r->onTap([](const engine::TapEvent&) { return true; });
        names[r] = name;
        return r;
    }
    std::string at(float x, float y, float r = reach) const {
        const engine::DisplayObject* hit = engine.input.hitTest(x, y, r);
        return hit ? names.at(hit) : "nothing";
    }

    TouchReachTest() {
        control("backdrop", 862, 512, 1724, 1024);  // a screen that answers taps anywhere
        control("save", 100, 100, 40, 20);          // x 80..120, y 90..110
        control("load", 150, 100, 40, 20);          // x 130..170: a gap of 10
        control("arrow", 400, 700, 30, 30);         // alone: x 385..415, y 685..715
        control("panel", 800, 600, 200, 200);       // a big control, x 700..900
        control("badge", 680, 600, 20, 20);         // beside it, x 670..690
        control("corner", 1714, 1014, 20, 20);      // in the bottom-right corner
    }
};

TEST_F(TouchReachTest, AFingerTakesTheControlItJustMissesAndAMouseDoesNot) {
    struct Case {
        float x, y;
        const char* finger;
        const char* mouse;
    } cases[] = {
        {100, 100, "save", "save"},          // on it
        {100, 55, "save", "backdrop"},       // above it, within its grown height (50..150)
        {100, 45, "backdrop", "backdrop"},   // beyond that
        {124, 100, "save", "backdrop"},      // the gap: the nearer control
        {127, 100, "load", "backdrop"},
        {400, 745, "arrow", "backdrop"},     // grown 650..750
        {400, 755, "backdrop", "backdrop"},
        {710, 600, "panel", "panel"},        // the badge's grown area does not cover the panel
        {695, 600, "badge", "backdrop"},     // but takes the gap beside it
        {1630, 1014, "corner", "backdrop"},  // grown inwards from the edges: x 1624..1724
        {1714, 930, "corner", "backdrop"},
        {1620, 1014, "backdrop", "backdrop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.x)) + "," + std::to_string(int(c.y)));
        EXPECT_EQ(at(c.x, c.y), c.finger);
        EXPECT_EQ(at(c.x, c.y, 0), c.mouse);
    }
}

TEST_F(TouchReachTest, ALoneControlsHitAreaIsAtLeastTheReachAcross) {
    int high = 0, wide = 0;
    for (int i = 0; i < 1024; ++i) high += at(400, float(i)) == "arrow";
    for (int i = 0; i < 1724; ++i) wide += at(float(i), 700) == "arrow";
    EXPECT_GE(high, int(reach));
    EXPECT_LE(high, int(reach) + 1);
    EXPECT_GE(wide, int(reach));
    EXPECT_LE(wide, int(reach) + 1);
}

TEST_F(TouchReachTest, NothingReachesOutFromUnderAControlDrawnOverIt) {
    control("sheet", 862, 512, 1724, 1024);  // a modal sheet over everything, answering taps
    EXPECT_EQ(at(100, 55), "sheet");
    EXPECT_EQ(at(100, 100), "sheet");
}

TEST_F(TouchReachTest, AFingersTapAndTouchGoToTheControlItReaches) {
    std::vector<std::string> got;
    engine::Rect* pad = engine.stage.newRect(layer, 600, 300, 30, 30);
    pad->onTouch([&](const engine::TouchEvent& e) { return got.push_back(engine::toString(e.phase)), true; });
    pad->onTap([&](const engine::TapEvent&) { return got.push_back("tap"), true; });
    engine::TouchEvent e{engine::TouchPhase::began, 600, 340, 600, 340, 2, reach};
    engine.input.touch(e);
    e.phase = engine::TouchPhase::moved;
    e.y = 500;  // far off: the touch stays with what it began on
    engine.input.touch(e);
    e.phase = engine::TouchPhase::ended;
    engine.input.touch(e);
    engine.input.tap(600, 340, reach);
    engine.input.tap(600, 340);  // a mouse there misses it
    EXPECT_EQ(got, (std::vector<std::string>{"began", "moved", "ended", "tap"}));
}

}  // namespace
