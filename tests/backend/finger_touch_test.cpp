// Fingers as touches: each finger is a touch of its own, so one can hold a
// control while another taps; a lift near the start taps with the finger's
// reach; losing the focus cancels every finger.
#include "backend/finger_touch.h"
#include "backend/headless_fixture.h"

namespace backendtest {
namespace {

class FingerTouchTest : public HeadlessTest {
protected:
    FingerTouchTest() {
        watch("left", 300, 800);
        watch("right", 1400, 800);
    }
    void watch(const std::string& name, float x, float y) {
        engine::Rect* pad = engine.stage.newRect(layer(), x, y, 60, 60);
        pad->onTouch([this, name](const engine::TouchEvent& e) {
            seen.push_back(name + " " + engine::toString(e.phase) + " #" + std::to_string(e.id));
            return true;
        });
        pad->onTap([this, name](const engine::TapEvent&) { return seen.push_back(name + " tap"), true; });
    }
    engine::FingerTouch fingers{engine.input};
    std::vector<std::string> seen;
};

TEST_F(FingerTouchTest, TwoFingersAreTwoTouchesAndEachLiftTapsItsOwnControl) {
    fingers.down(7, 300, 800, 100);
    fingers.down(3, 1400, 800, 100);
    fingers.motion(7, 302, 801);
    fingers.up(3, 1401, 800);
    fingers.up(7, 302, 801);
    EXPECT_EQ(seen, (std::vector<std::string>{"left began #2", "right began #3", "left moved #2", "right ended #3",
                                              "right tap", "left ended #2", "left tap"}));
}

TEST_F(FingerTouchTest, AFingerTakesASmallControlItJustMisses) {
    fingers.down(1, 300, 760, 100);  // 10 above the pad's edge
    fingers.up(1, 300, 760);
    EXPECT_EQ(seen, (std::vector<std::string>{"left began #2", "left ended #2", "left tap"}));
}

TEST_F(FingerTouchTest, ADragIsNoTapAndLosingTheFocusCancelsEveryFinger) {
    fingers.down(1, 300, 800, 100);
    fingers.motion(1, 300, 900);
    fingers.up(1, 300, 900);
    fingers.down(1, 300, 800, 100);
    fingers.down(2, 1400, 800, 100);
    fingers.cancelAll();
    fingers.up(1, 300, 800);  // already over
    EXPECT_EQ(seen, (std::vector<std::string>{"left began #2", "left moved #2", "left ended #2", "left began #2",
                                              "right began #3", "left cancelled #2", "right cancelled #3"}));
}

TEST(FingerReach, IsAFingertipAtThePicturesScale) {
    EXPECT_FLOAT_EQ(engine::fingerReach(1724, 1024), engine::fingerSize);
    // A phone held sideways, 844 x 390 CSS pixels: the height sets the scale.
    EXPECT_NEAR(engine::fingerReach(844, 390), 44 * 1024 / 390.0, 1e-3);
    EXPECT_EQ(engine::fingerReach(0, 0), 0);
}

}  // namespace
}  // namespace backendtest
