/*
 * Drives the scene manager through scene changes and checks the order of the lifecycle hooks, what
 * outlives a change and what ends with a scene's view. The registered scenes write their hooks
 * into one shared journal, which is compared once the changes are done. gotoScene() only files a
 * request, so frames have to run before the current scene can differ.
 */
#include <string>
#include <vector>

#include "engine/engine_fixture.h"

using namespace enginetest;

namespace {

// Lives outside the fixture so that scenes built by the manager can reach it; the fixture's
// constructor empties it for each test.
std::vector<std::string> journal;

// Records its hooks; module-level state (`entries`) must survive a recycle.
class RecordingScene : public engine::Scene {
public:
    // Counts the shows of this object, not of one view, so it tells a kept scene from a newly
    // built one.
    int entries = 0;
    void onCreate() override {
        journal.push_back(name() + ".create");
    }
    void onShowWill() override { journal.push_back(name() + ".showWill"); }
    void onShowDid() override {
        ++entries;
        journal.push_back(name() + ".showDid" + std::to_string(entries));
    }
    void onHideWill() override { journal.push_back(name() + ".hideWill"); }
    void onHideDid() override { journal.push_back(name() + ".hideDid"); }
    void onDestroy() override { journal.push_back(name() + ".destroy"); }
};

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        journal.clear();
        for (const char* n : {"a", "b"})
            engine.scenes.registerScene(n, [] { return std::make_unique<RecordingScene>(); });
        // With recycling on, leaving a scene also destroys its view, hence the destroy lines in
        // the journal.
        engine.scenes.setRecycleOnChange(true);
    }
    // Without a fade, the single frame is enough to complete the change.
    void go(const std::string& n, double fade = 0) {
        engine.scenes.gotoScene(n, fade);
        frames(1);
    }
};

TEST_F(SceneManagerTest, RecyclingRebuildsTheViewButKeepsTheSceneObject) {
    go("a");
    go("b");
    go("a");
    // In each change the old scene's hideWill comes first, the new one is created and told
    // showWill, the old one is hidden and destroyed, and showDid comes last. The second a.create
    // followed by showDid2 shows a new view on the same object.
    std::vector<std::string> expected = {
        "a.create", "a.showWill", "a.showDid1",                                        //
        "a.hideWill", "b.create", "b.showWill", "a.hideDid", "a.destroy", "b.showDid1",  //
        "b.hideWill", "a.create", "a.showWill", "b.hideDid", "b.destroy", "a.showDid2"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(engine.scenes.currentName(), "a");
    EXPECT_EQ(engine.scenes.previousName(), "b");
}

TEST_F(SceneManagerTest, ARemovedSceneStartsAfreshOnItsNextEntry) {
    go("a");
    engine.scenes.removeScene("a");  // removing the shown scene takes effect when it is left
    EXPECT_NE(engine.scenes.find("a"), nullptr);
    go("b");
    EXPECT_EQ(engine.scenes.find("a"), nullptr);
    go("a");
    // A kept object would have counted 2 by now.
    EXPECT_EQ(static_cast<RecordingScene*>(engine.scenes.current())->entries, 1);
}

TEST_F(SceneManagerTest, UnknownSceneLogsOneLineAndStays) {
    go("a");
    // Drops what entering "a" logged, so the count below covers only the failed request.
    engine.log.takeRecent();
    go("chooseDifficulty");
    EXPECT_EQ(engine.scenes.currentName(), "a");
    auto lines = engine.log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("chooseDifficulty"), std::string::npos);
}

TEST_F(SceneManagerTest, TimersListenersAndTweensDieWithTheView) {
    go("a");
    engine::Scene& a = *engine.scenes.current();
    int fired = 0, framesSeen = 0, keys = 0;
    engine.timers.every(10, [&] { ++fired; }, a.viewLifetime());
    engine.frameEvents.add([&](double) { ++framesSeen; }, a.viewLifetime());
    engine.input.onKey([&](const engine::KeyEvent&) { return ++keys, true; }, a.viewLifetime());
    auto* r = engine.stage.newRect(a.view(), 0, 0, 10, 10);
    bool tweenDone = false;
    engine.tweens.to(*r, {.x = 100}, 1000, [&] { tweenDone = true; });
    go("b");
    // The timer and frame listener may have run while "a" was shown, so the counts are compared
    // with their values after the change, not with zero. The 120 frames last about two seconds,
    // long enough for the 1000 ms tween to have finished had it lived.
    int f = fired, s = framesSeen;
    frames(120);
    engine.input.key({"a", engine::KeyPhase::down});
    EXPECT_EQ(fired, f);
    EXPECT_EQ(framesSeen, s);
    EXPECT_EQ(keys, 0);
    EXPECT_FALSE(tweenDone);
}

TEST_F(SceneManagerTest, FadeSwapsAtTheMidpointAndBlocksInput) {
    go("a");
    engine.scenes.gotoScene("b", 400);
    // The midpoint of the fade is at 200 ms. One frame and 180 ms stay just short of it, another
    // 40 ms pass it, and the last 200 ms run beyond the end at 400.
    frames(1);
    EXPECT_TRUE(engine.input.blocked());
    EXPECT_TRUE(engine.stage.curtain().visible());
    waitMs(180);
    EXPECT_EQ(engine.scenes.currentName(), "a");
    waitMs(40);
    EXPECT_EQ(engine.scenes.currentName(), "b");
    waitMs(200);
    EXPECT_FALSE(engine.input.blocked());
    EXPECT_FALSE(engine.stage.curtain().visible());
}

TEST_F(SceneManagerTest, RequestsWaitForTheFrameBoundary) {
    go("a");
    engine.scenes.gotoScene("b");
    EXPECT_EQ(engine.scenes.currentName(), "a");
    engine.scenes.gotoScene("a");  // the newest request wins
    frames(1);
    EXPECT_EQ(engine.scenes.currentName(), "a");
}

}  // namespace
