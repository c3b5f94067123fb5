// What the front-end screens draw where the game fixes it: the pictures and
// panels, and the size, font and colour of every label, with the positions that
// are fixed (the menu's name 150 above the centre, "OK" at 720, the title's name
// at the centre, "<<" in the top-left part). Other heights are free; only the
// top-to-bottom order of the labels is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/fake_graphics.h"

namespace {

using engine::contentCentreX;
using engine::contentCentreY;

// One label a screen must show. A case that gives just a text and a size asks for white, centred
// across, at any height; a colour, x or y is spelled out where it matters.
struct LabelCase {
    const char* text;
    float size;
    engine::Color color = engine::colors::white;
    float x = contentCentreX;
    float y = -1;  // -1: the height is not fixed
};

// One picture or panel. The type also decides which checks run: an image is compared by path,
// anything else is read as a Rect and compared by fill and stroke.
struct PictureCase {
    engine::ObjectType type;
    const char* image;  // "" for the framed panel
    float w, h;
};

struct ScreenCase {
    const char* scene;
    const char* language;
    std::vector<PictureCase> pictures;  // bottom to top, before the labels
    std::vector<LabelCase> labels;      // top to bottom
};

const char* const intro = "backgrounds/Quillmarsh-Intro-screen.png";
constexpr auto image = engine::ObjectType::image;
constexpr auto rect = engine::ObjectType::rect;

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"title", "English", {{image, intro, 1400, 800}},
         {{"Quillmarsh", 130, engine::colors::black, contentCentreX, contentCentreY}}},
        {"menu", "Spanish", {{image, intro, 1400, 800}, {rect, "", 900, 750}},
         {{"Player's language", 40},
          {"プレイヤー言語", 40},
          {"Idioma del Jugador", 40},
          {"Quillmarsh", 50, engine::colors::white, contentCentreX, contentCentreY - 150},
          {"English", 44},
          {"日本語", 44},
          {"Español", 44},
          {"Settings, 設定, Opciones", 44}}},
        {"SettingsMenu", "English", {{image, intro, 1400, 800}, {rect, "", 900, 750}},
         {{"Settings", 75},
          {"設定", 75},
          {"Configuracion", 75},
          {"Fast、早い, Rapido", 44},
          {"Slow、遅い, Despacio", 44}}},
        {"chooseDifficulty", "English", {{image, intro, 1400, 800}, {rect, "", 900, 750}},
         {{"Difficulty", 75}, {"Easy", 40}, {"Normal", 40}, {"Hard", 40}}},
        {"sotryOrSkipStory", "English", {{image, intro, 1400, 800}, {rect, "", 1400, 750}},
         {{"Choose Game Mode", 75},
          {"Story mode", 40},
          {"Skip story", 40},
          {"We would like you to see the story at least once.", 55, engine::colors::yellow}}},
        {"GameOver", "English",
         {{image, "backgrounds/defeat.png", 1400, 800},
          {rect, "", 900, 750},
          {image, "backgrounds/GameOver.png", 1000, 800}},
         {{"OK", 44, engine::colors::white, contentCentreX, 720}}},
    };
    return cases;
}

class FrontEndScreen : public ::testing::Test {
protected:
    FrontEndScreen() {
        app.engine().log.setEcho(false);
        app.start(1);
    }
    // Stores the language before the scene is asked for, so it is there when the scene reads it,
    // then runs one frame before handing out the view. The view belongs to the current scene: use
    // it before going to another.
    engine::Group& show(const ScreenCase& c) {
        app.engine().store.set("language", c.language);
        app.engine().scenes.gotoScene(c.scene);
        app.engine().advanceFrame(engine::frameMs);
        return app.engine().scenes.current()->view();
    }
    // Looks at the view's direct children only and returns the first whose whole text matches, or
    // nullptr; a label inside a nested group is not found.
    static const engine::TextLabel* find(engine::Group& view, const std::string& text) {
        for (auto& o : view.children())
            if (auto* t = dynamic_cast<const engine::TextLabel*>(o.get()); t && t->text() == text) return t;
        return nullptr;
    }

    // Declared before the app, which is built from it: members are built in this order and
    // destroyed in reverse, so the backend outlives the app.
    enginetest::FakeBackend backend;
    quill::GameApp app{backend, engine::Paths("/no-resources", "/no-documents")};
};

class FrontEndLayout : public FrontEndScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FrontEndLayout, PicturesAndPanelsAreCentredAtTheirSizes) {
    const ScreenCase& c = GetParam();
    engine::Group& view = show(c);
    ASSERT_EQ(app.engine().scenes.currentName(), c.scene);
    // The labels are children too, so there may be more children than pictures; fewer would make
    // the indexing below run past the end.
    ASSERT_GE(view.children().size(), c.pictures.size());
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
        SCOPED_TRACE(i);
        const PictureCase& p = c.pictures[i];
        const engine::DisplayObject& o = *view.children()[i];
        // Must stop the test on a mismatch, since the static_casts below rely on the type.
        ASSERT_EQ(o.type(), p.type);
        EXPECT_FLOAT_EQ(o.x(), contentCentreX);
        EXPECT_FLOAT_EQ(o.y(), contentCentreY);
        EXPECT_FLOAT_EQ(o.width(), p.w);
        EXPECT_FLOAT_EQ(o.height(), p.h);
        if (p.type == image) {
            EXPECT_EQ(static_cast<const engine::Image&>(o).path(), p.image);
        } else {
            const auto& panel = static_cast<const engine::Rect&>(o);
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(panel.fill(), (engine::Color{0, 0, 0, 0.5f}));
            EXPECT_EQ(panel.stroke(), engine::colors::red);
            EXPECT_FLOAT_EQ(panel.strokeWidth(), 5);
        }
    }
}

TEST_P(FrontEndLayout, LabelsHaveTheirSizeFontColourAndPlaceTopToBottom) {
    const ScreenCase& c = GetParam();
    engine::Group& view = show(c);
    // Each label must lie strictly lower than the one before, as y grows downwards; two at the
    // same height fail. In the menu this puts "Idioma del Jugador" above contentCentreY - 150 and
    // "English" below it.
    float above = -1;
    for (const LabelCase& l : c.labels) {
        SCOPED_TRACE(l.text);
        const engine::TextLabel* t = find(view, l.text);
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->style().size, l.size);
        EXPECT_EQ(t->style().font, "fonts/ume-tgc5.ttf");
        EXPECT_EQ(t->color(), l.color);
        EXPECT_FLOAT_EQ(t->x(), l.x);
        if (l.y >= 0) {
            EXPECT_FLOAT_EQ(t->y(), l.y);
        }
        EXPECT_GT(t->y(), above);
        above = t->y();
    }
}

// The scene name becomes the last part of the test's name, such as "menu", so it must be unique
// among the cases and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, FrontEndLayout, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(FrontEndScreen, TheSettingsBackButtonIsInTheTopLeftAtSize44) {
    engine::Group& view = show({"SettingsMenu", "English", {}, {}});
    const engine::TextLabel* back = find(view, "<<");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->style().size, 44);
    // The settings panel is 900 by 750 about the centre, so its edges lie 450 to the left and 375
    // above.
    EXPECT_LT(back->x(), contentCentreX - 450);  // left of the panel
    EXPECT_LT(back->y(), contentCentreY - 375);  // above it
}

}  // namespace
