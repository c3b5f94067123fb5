// A label's texture is rendered once per change of its content, never per frame.
#include "backend/headless_fixture.h"

namespace backendtest {
namespace {

class TextCacheTest : public HeadlessTest {
protected:
    // Draws the stage by way of a screenshot, then takes the backend's count of text renders.
    // Taking it starts the count again, so the result covers only what was rendered since the last
    // call: the test below gets 2 and then 0 for an unchanged stage.
    unsigned long long rendersOfAShot() {
        std::string error;
        EXPECT_TRUE(backend.screenshot(engine.stage, file("shot.png").string(), error)) << error;
        return backend.takeTextRenders();
    }
};

TEST_F(TextCacheTest, RendersOnlyWhatChanged) {
    engine::TextLabel* a = engine.stage.newText(layer(), "Continue", 400, 300, {umeFont, 40});
    engine::TextLabel* b = engine.stage.newText(layer(), "Settings", 400, 500, {engine::systemFont, 40});
    EXPECT_EQ(rendersOfAShot(), 2u);
    EXPECT_EQ(rendersOfAShot(), 0u);

    // The steps run in order on the same two labels and build on one another. Setting the same
    // text again must come before the new text, since it counts as no change only while the label
    // still reads "Continue".
    const struct {
        const char* change;
        std::function<void()> apply;
        unsigned long long renders;
    } steps[] = {
        {"moved", [&] { a->setPosition(420, 320); }, 0},
        {"faded", [&] { a->setAlpha(0.5f); }, 0},
        {"turned", [&] { b->setRotation(10); }, 0},
        {"hidden and shown", [&] { b->setVisible(false); b->setVisible(true); }, 0},
        {"same text again", [&] { a->setText("Continue"); }, 0},
        {"new text", [&] { a->setText("Continue!"); }, 1},
        {"new colour", [&] { b->setColor(engine::colors::yellow); }, 1},
        {"new size", [&] { engine::TextStyle s = a->style(); s.size = 48; a->setStyle(s); }, 1},
        {"both", [&] { a->setText("A"); b->setText("B"); }, 2},
    };
    for (const auto& s : steps) {
        s.apply();
        EXPECT_EQ(rendersOfAShot(), s.renders) << s.change;
    }
}

TEST_F(TextCacheTest, HiddenAndEmptyLabelsRenderNothing) {
    engine.stage.newText(layer(), "Hidden", 400, 300, {umeFont, 40})->setVisible(false);
    engine.stage.newText(layer(), "", 400, 500, {umeFont, 40});
    EXPECT_EQ(rendersOfAShot(), 0u);
    // A second shot shows that the work was not merely put off to a later frame.
    EXPECT_EQ(rendersOfAShot(), 0u);
}

TEST_F(TextCacheTest, LabelsMayOutliveTheBackend) {
    // A stage torn down after its backend must not free textures twice.
    auto* late = new engine::HeadlessBackend(QUILLMARSH_RESOURCES_DIR);
    {
        // Lives in an inner scope so that it is destroyed at the closing brace, after the backend
        // is deleted. The screenshot comes first because it gives the label a rendered texture,
        // without which the teardown would have nothing to free.
        engine::Engine other(*late, engine::Paths(QUILLMARSH_RESOURCES_DIR, file("")));
        other.log.setEcho(false);
        other.stage.newText(other.stage.sceneLayer(), "Left behind", 300, 300, {umeFont, 40});
        std::string error;
        ASSERT_TRUE(late->screenshot(other.stage, file("late.png").string(), error)) << error;
        delete late;
    }
}

}  // namespace
}  // namespace backendtest
