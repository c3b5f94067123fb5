// The offscreen picture of the headless backend: what is drawn lands where the
// display tree says it is, with the tree's rotation, opacity and visibility.
#include "backend/headless_fixture.h"

namespace backendtest {
namespace {

using engine::Color;

// Every test here builds a small tree, has shoot() write it to a PNG and reads single pixels back
// from the file, so drawing and saving are checked together. Sample points sit a few pixels inside
// or outside an expected edge, chosen so that a wrong position, size or turn changes the colour
// found there.
class ScreenshotTest : public HeadlessTest {
protected:
    // x and y are the centre, not a corner: 300, 200 with a size of 200 x 100 covers x 200..400
    // and y 150..250.
    engine::Rect* rect(engine::Group& parent, float x, float y, float w, float h, Color fill) {
        engine::Rect* r = engine.stage.newRect(parent, x, y, w, h);
        r->setFill(fill);
        return r;
    }
};

// Each channel may be off by the tolerance itself, and one channel beyond it fails the whole
// colour. A tolerance of 0 demands the exact pixel.
bool near(const Rgb& c, int r, int g, int b, int tolerance = 6) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST_F(ScreenshotTest, WritesTheWholeContentAreaWithARectAndAText) {
    rect(layer(), 300, 200, 200, 100, engine::colors::red);
    engine::TextLabel* t = engine.stage.newText(layer(), "Quillmarsh", 862, 700, {umeFont, 64});
    Picture p(shoot("rect_text.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.width(), 1724);
    EXPECT_EQ(p.height(), 1024);
    EXPECT_TRUE(near(p.at(300, 200), 255, 0, 0));
    EXPECT_TRUE(near(p.at(205, 155), 255, 0, 0));
    EXPECT_TRUE(near(p.at(195, 200), 0, 0, 0));
    EXPECT_TRUE(near(p.at(300, 255), 0, 0, 0));
    const engine::Bounds b = t->contentBounds();
    const int inText = p.brightPixels(int(b.left), int(b.top), int(b.right), int(b.bottom));
    EXPECT_GT(inText, 100);
    // Nothing of the text spills out of its measured box.
    EXPECT_EQ(p.brightPixels(int(b.right) + 2, int(b.top), int(b.right) + 60, int(b.bottom)), 0);
}

TEST_F(ScreenshotTest, RotationTurnsAroundTheAnchorAndThroughGroups) {
    // A bar 200 x 40 turned a quarter is 40 wide and 200 high.
    rect(layer(), 400, 400, 200, 40, engine::colors::white)->setRotation(90);
    // A group at (1000, 500) turned a quarter carries its child at (100, 0) to (1000, 600).
    engine::Group* g = engine.stage.newGroup(layer());
    g->setPosition(1000, 500);
    g->setRotation(90);
    // With y pointing down, a quarter turn carries the child's offset (100, 0) to (0, 100), hence
    // 500 + 100 = 600.
    engine::Rect* child = rect(*g, 100, 0, 60, 20, engine::colors::yellow);
    float cx, cy;
    child->contentPosition(cx, cy);
    ASSERT_NEAR(cx, 1000, 1e-3);
    ASSERT_NEAR(cy, 600, 1e-3);

    Picture p(shoot("rotated.png"));
    ASSERT_TRUE(p.loaded());
    // The turned bar covers x 380..420 and y 300..500, so this point is white only if the turn
    // happened, and the next one is black only if it did.
    EXPECT_TRUE(near(p.at(400, 490), 255, 255, 255));
    EXPECT_TRUE(near(p.at(490, 400), 0, 0, 0));
    EXPECT_TRUE(near(p.at(1000, 625), 255, 255, 0));  // 60 long, now along y
    EXPECT_TRUE(near(p.at(1025, 600), 0, 0, 0));
}

TEST_F(ScreenshotTest, OpacityMultipliesDownTheTreeAndHiddenGroupsDrawNothing) {
    engine::Group* half = engine.stage.newGroup(layer());
    half->setAlpha(0.5f);
    // 0.5 from the group times 0.5 from the rect leaves a quarter of white over black: 255 * 0.25
    // is about 64. The next rect must reach the same value with the second half coming from its
    // fill colour.
    rect(*half, 200, 200, 100, 100, engine::colors::white)->setAlpha(0.5f);
    rect(*half, 400, 200, 100, 100, Color{1, 1, 1, 0.5f});
    engine::Group* hidden = engine.stage.newGroup(layer());
    hidden->setVisible(false);
    // The rect itself is left visible, so a black pixel here can only come from the group's flag.
    rect(*hidden, 600, 200, 100, 100, engine::colors::white);

    Picture p(shoot("alpha.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(near(p.at(200, 200), 64, 64, 64, 3));
    EXPECT_TRUE(near(p.at(400, 200), 64, 64, 64, 3));
    EXPECT_TRUE(near(p.at(600, 200), 0, 0, 0));
}

TEST_F(ScreenshotTest, OutlinesAndRoundedCorners) {
    engine::Rect* framed = rect(layer(), 300, 300, 200, 200, engine::colors::none);
    framed->setStroke(Color{0, 1, 0, 1}, 10);
    engine::Rect* round = rect(layer(), 800, 300, 200, 200, engine::colors::white);
    round->setCornerRadius(50);
    engine::Rect* roundFramed = rect(layer(), 1300, 300, 200, 200, engine::colors::none);
    roundFramed->setCornerRadius(40);
    roundFramed->setStroke(Color{0, 0, 1, 1}, 8);
    roundFramed->setRotation(30);

    Picture p(shoot("outline.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(near(p.at(201, 300), 0, 255, 0));  // on the left edge
    EXPECT_TRUE(near(p.at(300, 300), 0, 0, 0));    // inside: no fill
    EXPECT_TRUE(near(p.at(800, 300), 255, 255, 255));
    // The corner's arc is centred on (750, 250) with radius 50. This point is about 66 away from
    // it, so it is cut off, while (703, 300) lies on the straight part of the side.
    EXPECT_TRUE(near(p.at(703, 203), 0, 0, 0));    // the cut-off corner
    EXPECT_TRUE(near(p.at(703, 300), 255, 255, 255));
    EXPECT_TRUE(near(p.at(1300, 300), 0, 0, 0));
    // Turned by 30 degrees, the square reaches about 137 pixels from its centre, which the 150 on
    // each side holds. The outline is some 730 long and 8 wide, so 1000 is a low bar.
    EXPECT_GT(p.brightPixels(1150, 150, 1450, 450, 200), 1000);  // the blue ring
}

TEST_F(ScreenshotTest, MissingImageDrawsAPlaceholderOfItsSize) {
    engine::Image* img = engine.stage.newImage(layer(), "img/no-such-image.png", 500, 500, 160, 96);
    EXPECT_TRUE(img->missing());
    Picture p(shoot("missing.png"));
    ASSERT_TRUE(p.loaded());
    int magenta = 0, other = 0;
    // The box is x 420..580 and y 452..548. Sampling starts one pixel inside and takes every
    // second pixel, 47 rows of 79.
    for (int y = 453; y < 547; y += 2)
        for (int x = 421; x < 579; x += 2) {
            Rgb c = p.at(float(x), float(y));
            if (near(c, 255, 0, 255, 40)) ++magenta;
            else if (!near(c, 0, 0, 0, 40)) ++other;
        }
    EXPECT_GT(magenta, 200);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(near(p.at(410, 500), 0, 0, 0));
}

TEST_F(ScreenshotTest, ImageIsDrawnAtItsSize) {
    engine::Image* img = engine.stage.newImage(layer(), "backgrounds/Quillmarsh-Intro-screen.png", 862, 512, 400, 200);
    // Stops here if the file is missing, since a placeholder would light pixels too.
    ASSERT_FALSE(img->missing());
    Picture p(shoot("image.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_GT(p.brightPixels(662, 412, 1062, 612, 40), 4000);
    EXPECT_EQ(p.brightPixels(600, 412, 655, 612, 0), 0);
}

TEST_F(ScreenshotTest, BrokenUtf8TextIsDrawn) {
    // 0xC3 opens a two-byte UTF-8 character whose second byte never comes.
    engine.stage.newText(layer(), "ab\xC3", 400, 400, {umeFont, 64});
    Picture p(shoot("broken.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_GT(p.brightPixels(300, 350, 500, 450), 50);
}

TEST_F(ScreenshotTest, UnwritableFileFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(backend.screenshot(engine.stage, (file("no-such-dir") / "x.png").string(), error));
    EXPECT_FALSE(error.empty());
}

// An opaque picture is copied rather than blended wherever the two give the
// same pixels; where what lies below must show (a picture half faded, the
// corners a turn leaves in its box) it is still blended.
TEST_F(ScreenshotTest, WhatLiesBelowAnOpaquePictureShowsOnlyWhereItShould) {
    const std::string painting = "backgrounds/you.png";  // no alpha channel
    // First drawn with nothing below it, to learn the picture's own pixels for the comparisons
    // further down.
    engine.stage.newImage(layer(), painting, 400, 300, 300, 240);
    Picture alone(shoot("alone.png"));
    ASSERT_TRUE(alone.loaded());

    layer().removeAll();
    rect(layer(), 862, 512, 1724, 1024, engine::colors::red);
    engine.stage.newImage(layer(), painting, 400, 300, 300, 240);
    engine.stage.newImage(layer(), painting, 862, 300, 300, 240)->setAlpha(0.5f);
    engine.stage.newImage(layer(), painting, 1324, 300, 300, 240)->setRotation(45);
    Picture p(shoot("over_red.png"));
    ASSERT_TRUE(p.loaded());
    // Offsets from the picture's centre. Half its size is 150 x 120, so the outer points lie 10
    // pixels inside the corners.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-140, -110}, {140, 110}, {-60, 90}}) {
        const Rgb own = alone.at(float(400 + dx), float(300 + dy));
        const Rgb full = p.at(float(400 + dx), float(300 + dy));
        EXPECT_TRUE(near(full, own.r, own.g, own.b, 0)) << dx << "," << dy;
        const Rgb half = p.at(float(862 + dx), float(300 + dy));
        // Half the picture plus half of pure red: an own colour of (100, 80, 60) must come out as
        // (177, 40, 30), give or take 2 for rounding.
        EXPECT_TRUE(near(half, (own.r + 255) / 2, own.g / 2, own.b / 2, 2)) << dx << "," << dy;
    }
    // Along the turned picture's width this point is about 184 from the centre, past its half
    // width of 150, yet still inside the upright box around it, so the red must be untouched.
    EXPECT_TRUE(near(p.at(1324 - 145, 300 - 115), 255, 0, 0, 0));  // a corner of the turned one's box
    EXPECT_FALSE(near(p.at(1324, 300), 255, 0, 0, 20));
}

}  // namespace
}  // namespace backendtest
