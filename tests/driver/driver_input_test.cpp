// Input and time commands: taps through hit-testing, keys over frames, waits in
// whole frames.
#include "driver/driver_fixture.h"

namespace drivertest {
namespace {

using nlohmann::json;

// Both labels carry the same text at the same point, so only the drawing order decides who gets
// the tap. An absent "pressed" shows that the scene's own handler never ran.
TEST_F(DriverTest, TapByTextReachesOnlyTheTopmostMatch) {
    engine::TextLabel* cover = engine.stage.newText(engine.stage.dialogLayer(), "Press", 400, 300, {engine::systemFont, 40});
    int coverTaps = 0;
    cover->onTap([&](const engine::TapEvent&) { return ++coverTaps, true; });
    json answer = runOne("tap Press");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(coverTaps, 1);
    EXPECT_TRUE(engine.store.get("pressed").isAbsent());

    cover->setVisible(false);  // now the scene's own "Press" is the topmost visible one
    runOne("tap Press");
    EXPECT_EQ(coverTaps, 1);
    EXPECT_EQ(engine.store.get("pressed").number(), 1);
}

TEST_F(DriverTest, TapsTheCentreOfTheTextWhateverItsAnchor) {
    // A new anchor moves the box away from the label's 400, 300, so the expected point is worked
    // out from contentBounds.
    fixture().press->setAnchor(0, 0);
    json answer = runOne("tap Press");
    engine::Bounds b = fixture().press->contentBounds();
    EXPECT_EQ(answer["x"], (b.left + b.right) / 2);
    EXPECT_EQ(answer["y"], (b.top + b.bottom) / 2);
    EXPECT_EQ(engine.store.get("pressed").number(), 1);
}

TEST_F(DriverTest, TapOnALabelFallsThroughToTheButtonUnderIt) {
    engine::Group& layer = engine.stage.dialogLayer();
    engine::Rect* button = engine.stage.newRect(layer, 1000, 800, 300, 100);
    // The label is drawn over the rectangle and shares its centre but has no handler. The command
    // finds the spot by the label's text, and the tap goes on to the rectangle.
    engine.stage.newText(layer, "Buy", 1000, 800, {engine::systemFont, 40});
    int taps = 0;
    button->onTap([&](const engine::TapEvent&) { return ++taps, true; });
    EXPECT_EQ(runOne("tap Buy")["ok"], true);
    EXPECT_EQ(taps, 1);
}

TEST_F(DriverTest, TapimgSendsAWholeTouchToTheImage) {
    // The fixture sets "imageTouched" only in the ended phase, so a lone began would leave it
    // absent.
    runOne("tapimg img/button.png");
    EXPECT_TRUE(engine.store.get("imageTouched").isTrue());
}

TEST_F(DriverTest, TapatAndTouchAreHitTestedLikeRealInput) {
    json answer = runOne("tapat 400 300");
    EXPECT_EQ(answer["hit"]["text"], "Press");
    EXPECT_EQ(engine.store.get("pressed").number(), 1);
    EXPECT_TRUE(runOne("tapat 5 5")["hit"].is_null());

    run("touch began 1200 600 7\ntouch moved 10 10 7\n");
    EXPECT_TRUE(engine.store.get("imageTouched").isAbsent());
    // Each run makes a new driver over the same engine, so the image's hold on touch 7 has to
    // outlast the driver that began it.
    run("touch ended 10 10 7\n");  // the image took touch 7 when it began, so it keeps it
    EXPECT_TRUE(engine.store.get("imageTouched").isTrue());
}

TEST_F(DriverTest, AFingersReachTakesWhatAMouseMisses) {
    const engine::Bounds b = fixture().press->contentBounds();
    // The point is 5 units above the label's top edge, at its horizontal middle: outside the box,
    // but well within a reach of 100.
    const std::string above = std::to_string((b.left + b.right) / 2) + " " + std::to_string(b.top - 5);
    EXPECT_TRUE(runOne("hitat " + above)["hit"].is_null());
    EXPECT_EQ(runOne("hitat " + above + " reach 100")["hit"]["text"], "Press");
    EXPECT_TRUE(engine.store.get("pressed").isAbsent()) << "hitat only looks";
    EXPECT_EQ(runOne("tapat " + above + " reach 100")["hit"]["text"], "Press");
    run("touch began " + above + " 2 reach 100\ntouch ended " + above + " 2 reach 100 tap\n");
    // The two presses come from tapat and from the touch ended with "tap"; hitat adds none.
    EXPECT_EQ(engine.store.get("pressed").number(), 2);
    EXPECT_EQ(runOne("tapat 1 2 reach -3")["ok"], false);
}

TEST_F(DriverTest, TapsFailWhileAFadeBlocksInput) {
    engine.scenes.gotoScene("other", 1000);
    // The update starts the 1000 ms fade, and no frame runs after it, so the fade still covers the
    // tap.
    engine.scenes.update();
    json answer = runOne("tap Press");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_TRUE(engine.store.get("pressed").isAbsent());
}

TEST_F(DriverTest, SceneChangesAskedForByATapAreSeenByTheNextCommand) {
    std::vector<json> answers = run("tap Go\nscene\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["scene"], "other");
    // The new scene was in place with no frame run, so the pending change is applied between
    // commands and doesn't wait for a frame.
    EXPECT_EQ(engine.frameCount(), 0u);
}

TEST_F(DriverTest, GotoChangesSceneAtOnceWithoutAFade) {
    std::vector<json> answers = run("goto other\nscene\n");
    EXPECT_EQ(answers[0]["scene"], "other");
    EXPECT_EQ(answers[1]["scene"], "other");
    EXPECT_FALSE(engine.input.blocked());
    EXPECT_FALSE(engine.stage.curtain().visible());
}

TEST_F(DriverTest, KeyWithoutPhaseIsDownThisFrameAndUpTheNext) {
    run("key enter\nkey x down\nkey x up\n");
    ASSERT_EQ(notes.keys.size(), 4u);
    EXPECT_EQ(notes.keys[0], "enter down@0");
    EXPECT_EQ(notes.keys[1], "enter up@1");
    EXPECT_EQ(notes.keys[2], "x down@1");  // a key with a phase takes no frame
    EXPECT_EQ(notes.keys[3], "x up@1");
}

TEST_F(DriverTest, TypePressesAndReleasesEachByteOneFrameApart) {
    const std::string text = "Go 1-";
    run("type " + text + "\n");
    std::vector<std::string> expected;
    unsigned long long frame = 0;
    // Every byte takes two frames, one down and one up: "G" gives "g down@0" and "g up@1", "o"
    // starts at frame 2, and "-" ends with "- up@9". Capitals are noted under their lower-case
    // name.
    for (char c : text) {
        std::string name = c == ' ' ? "space" : std::string(1, char(std::tolower(c)));
        expected.push_back(name + " down@" + std::to_string(frame++));
        expected.push_back(name + " up@" + std::to_string(frame++));
    }
    EXPECT_EQ(notes.keys, expected);
}

TEST_F(DriverTest, WaitRunsWholeFramesRoundedUp) {
    // The engine lives through the whole loop, so frames and time are compared with their values
    // before each wait. The rounding gives 0 frames for 0 ms, (960 + 999) / 1000 = 1 for 16 ms,
    // (1020 + 999) / 1000 = 2 for 17 ms and 61 for 1001 ms.
    for (int ms : {0, 1, 16, 17, 20, 100, 500, 1001}) {
        const unsigned long long before = engine.frameCount();
        const double start = engine.clock.now();
        json answer = runOne("wait " + std::to_string(ms));
        // The fewest whole frames of 1000/60 ms that cover ms.
        const unsigned long long frames = (unsigned long long)(ms * 60 + 999) / 1000;
        EXPECT_EQ(engine.frameCount() - before, frames) << "wait " << ms;
        EXPECT_NEAR(answer["t"].get<double>(), start + double(frames) * engine::frameMs, 1e-3) << "wait " << ms;
    }
}

TEST_F(DriverTest, WaitLetsTimersFire) {
    // The timer is due at 500 ms. Waiting 480 ms runs 29 frames, about 483.3 ms, which is too
    // early; 20 ms more adds 2 frames and reaches about 516.7 ms.
    std::vector<json> answers = run("wait 480\nget timerFired\nwait 20\nget timerFired\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[1]["value"].is_null());
    EXPECT_EQ(answers[3]["value"], true);
}

TEST_F(DriverTest, FramesRunsExactlyThatManyFrames) {
    std::vector<json> answers = run("frames 3\nframes 0\n");
    EXPECT_EQ(engine.frameCount(), 3u);
    EXPECT_NEAR(answers[0]["t"].get<double>(), 3 * engine::frameMs, 1e-3);
    // Zero frames is a valid request that leaves the clock where it was.
    EXPECT_EQ(answers[0]["t"], answers[1]["t"]);
}

}  // namespace
}  // namespace drivertest
