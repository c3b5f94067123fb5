/*
 * Checks how engine.input hands taps, touches and keys to handlers, and when the stage reports a
 * changed picture. Each test registers handlers that record into locals, feeds events straight in
 * and compares the record. A tap or key handler's return value steers delivery: true consumes the
 * event, false lets it go on to the next candidate.
 */
#include "engine/engine_fixture.h"

using namespace enginetest;

namespace {

class InputTest : public EngineTest {
protected:
    engine::Group& layer = engine.stage.sceneLayer();
    // x and y are the centre: box(100, 100, 50, 50) covers 75..125 both ways.
    engine::Rect* box(float x, float y, float w, float h) { return engine.stage.newRect(layer, x, y, w, h); }
};

TEST_F(InputTest, TapGoesToTheTopmostObjectThatConsumesIt) {
    std::string got;
    // Creation order is stacking order, so the box made second lies on top and is asked first.
    auto* below = box(100, 100, 50, 50);
    auto* above = box(100, 100, 20, 20);
    below->onTap([&](const engine::TapEvent&) { got += "below"; return true; });
    above->onTap([&](const engine::TapEvent&) { got += "above"; return false; });  // lets it fall through
    engine.input.tap(100, 100);
    EXPECT_EQ(got, "abovebelow");
    got.clear();
    engine.input.tap(120, 120);  // outside the small box
    EXPECT_EQ(got, "below");
}

TEST_F(InputTest, HiddenObjectsAndHiddenGroupsTakeNoTaps) {
    int n = 0;
    engine::Group* g = engine.stage.newGroup(layer);
    auto* r = engine.stage.newRect(*g, 10, 10, 20, 20);
    r->onTap([&](const engine::TapEvent&) { return ++n, true; });
    g->setVisible(false);
    // The rectangle is still opaque here, so only the hidden group can stop this tap; the group is
    // shown again below so that alpha 0 alone stops the second one.
    engine.input.tap(10, 10);
    g->setVisible(true);
    r->setAlpha(0);
    engine.input.tap(10, 10);
    EXPECT_EQ(n, 0);
}

TEST_F(InputTest, ATouchStaysWithTheObjectThatTookItsBeginning) {
    std::vector<engine::TouchPhase> phases;
    auto* r = box(50, 50, 20, 20);
    r->onTouch([&](const engine::TouchEvent& e) { phases.push_back(e.phase); return true; });
    engine.input.touch({engine::TouchPhase::began, 50, 50});
    engine.input.touch({engine::TouchPhase::moved, 500, 500});
    engine.input.touch({engine::TouchPhase::ended, 500, 500});
    engine.input.touch({engine::TouchPhase::moved, 50, 50});  // a move without a touch down goes by hit
    std::vector<engine::TouchPhase> expected = {engine::TouchPhase::began, engine::TouchPhase::moved,
                                                engine::TouchPhase::ended, engine::TouchPhase::moved};
    EXPECT_EQ(phases, expected);
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnObject) {
    auto* r = box(50, 50, 20, 20);
    int n = 0;
    // Returning false after the removal makes delivery go on past an object that is already gone.
    r->onTap([&](const engine::TapEvent&) { ++n; r->removeSelf(); return false; });
    engine.input.tap(50, 50);
    engine.input.tap(50, 50);
    EXPECT_EQ(n, 1);
}

TEST_F(InputTest, KeysGoToTheNewestListenerFirst) {
    engine::Lifetime owner;
    std::string got;
    engine.input.onKey([&](const engine::KeyEvent& e) { got += "old:" + e.keyName; return false; }, owner.token());
    engine.input.onKey([&](const engine::KeyEvent& e) { got += "new:" + e.keyName + ","; return false; }, owner.token());
    engine.input.key({"enter", engine::KeyPhase::up});
    EXPECT_EQ(got, "new:enter,old:enter");
}

TEST_F(InputTest, ChangesMarkThePictureDirtyAndIdleFramesDoNot) {
    auto* r = box(50, 50, 20, 20);
    frames(1);
    // takeChanged() reads and clears the mark, so this call drops the one left by creating the
    // box.
    engine.stage.takeChanged();
    frames(10);
    EXPECT_FALSE(engine.stage.takeChanged());
    r->setPosition(50, 50);  // no change in value
    EXPECT_FALSE(engine.stage.takeChanged());
    r->setFill(engine::colors::red);
    EXPECT_TRUE(engine.stage.takeChanged());
}

}  // namespace
