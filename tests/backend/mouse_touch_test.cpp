// The mouse as a finger: press, drag and release become touch phases, and a
// release close to the press is also a tap.
#include "backend/headless_fixture.h"
#include "backend/mouse_touch.h"

namespace backendtest {
namespace {

// The pad covers 300..700 both ways, so every point used here hits it. Touches and taps go into
// the one list, which therefore also shows their order: the tap comes after the touch has ended.
class MouseTouchTest : public HeadlessTest {
protected:
    MouseTouchTest() {
        engine::Rect* pad = engine.stage.newRect(layer(), 500, 500, 400, 400);
        pad->onTouch([this](const engine::TouchEvent& e) {
            seen.push_back(std::string(engine::toString(e.phase)) + "@" + std::to_string(int(e.x)) + "," +
                           std::to_string(int(e.y)) + " from " + std::to_string(int(e.xStart)) + "," +
                           std::to_string(int(e.yStart)));
            return true;
        });
        pad->onTap([this](const engine::TapEvent& e) {
            seen.push_back("tap@" + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
            return true;
        });
        // Mouse moves are kept apart from the touches, since they arrive whether or not the button
        // is down.
        engine.input.onMouse([this](const engine::MouseEvent& e) { mouseMoves.push_back({e.x, e.y}); },
                             engine.stage.root().lifetime());
    }
    engine::MouseTouch mouse{engine.input};
    std::vector<std::string> seen;
    std::vector<std::pair<float, float>> mouseMoves;
};

TEST_F(MouseTouchTest, ShortPressIsATouchAndATap) {
    mouse.press(500, 500);
    mouse.motion(510, 505);
    mouse.release(512, 506);
    EXPECT_EQ(seen, (std::vector<std::string>{"began@500,500 from 500,500", "moved@510,505 from 500,500",
                                              "ended@512,506 from 500,500", "tap@512,506"}));
}

TEST_F(MouseTouchTest, DragFartherThanTheSlopIsNoTap) {
    mouse.press(500, 500);
    // A move of exactly tapSlop is already too far, so the limit itself belongs to the drag.
    mouse.motion(500 + engine::MouseTouch::tapSlop, 500);
    mouse.release(500 + engine::MouseTouch::tapSlop, 500);
    ASSERT_EQ(seen.size(), 3u);
    // rfind with position 0 only matches at the start, so this asks whether the last entry begins
    // with "ended@".
    EXPECT_EQ(seen.back().rfind("ended@", 0), 0u);
}

TEST_F(MouseTouchTest, MotionIsAMouseMoveAndOnlyATouchWhilePressed) {
    mouse.motion(400, 400);
    mouse.release(400, 400);  // no press: nothing to end
    EXPECT_TRUE(seen.empty());
    mouse.press(400, 400);
    mouse.motion(420, 430);
    // Two motions give two moves; the press and the release add none.
    EXPECT_EQ(mouseMoves, (std::vector<std::pair<float, float>>{{400, 400}, {420, 430}}));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MouseTouchTest, CancelEndsTheTouchWithoutATap) {
    mouse.press(500, 500);
    mouse.cancel();
    // The cancel has already closed the touch, so this late release adds neither an "ended" nor a
    // tap.
    mouse.release(500, 500);
    EXPECT_EQ(seen, (std::vector<std::string>{"began@500,500 from 500,500", "cancelled@500,500 from 500,500"}));
}

}  // namespace
}  // namespace backendtest
