// Entering the hunt: the board, the bushes, stars and creatures where the draws
// put them, the mage, the controls, the music and the MP price.
#include "hunt/hunt_fixture.h"

namespace hunttest {
namespace {

class HuntSetUp : public HuntTest {};

// The layout turns into forced draws that run when the scene is entered, so each object must land
// on its named square. The two stars and three creatures here are also the whole counts checked
// further down.
TEST_F(HuntSetUp, TheBoardIsLaidOutFromTheDraws) {
    Layout layout;
    layout.bushes = {{12, 5}};
    layout.stars = {{3, 3}, {24, 13}};
    layout.creatures = {{20, 3, 1}, {21, 4, 2}, {22, 5, 3}};
    enterHunt(layout);
    quill::Hunt& h = hunt();
    EXPECT_EQ(scene(), "thornhop");
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/Boooo-Remastered.mp3"));
    EXPECT_EQ(eng().audio.musicVolume(), 1);

    // The 82 bushes that do not come from the draws sit first in the vector and the 14 drawn ones
    // follow. Index 82 is therefore the first drawn bush, at x = 12 * 64 = 768 and y = 5 * 64 =
    // 320.
    ASSERT_EQ(h.kitchen.size(), 82u + 14u);
    EXPECT_EQ(h.kitchen.back()->path(), "img/bush.png");
    EXPECT_FLOAT_EQ(h.kitchen[82]->x(), 12 * 64);
    EXPECT_FLOAT_EQ(h.kitchen[82]->y(), 5 * 64);
    EXPECT_EQ(h.slots.at({12, 5}), "bush");
    EXPECT_EQ(h.slots.at({10, 10}), "tom");
    // The slot map holds just the 14 drawn bushes, not the 82 before them, so this count differs
    // from the size of the vector.
    EXPECT_EQ(h.slots.count("bush"), 14);

    ASSERT_EQ(h.powerups.size(), 2u);
    EXPECT_FLOAT_EQ(h.powerups[1]->x(), 24 * 64);
    EXPECT_FLOAT_EQ(h.powerups[1]->y(), 13 * 64);
    EXPECT_EQ(h.powerups[0]->path(), "img/power-up.png");
    EXPECT_EQ(h.slots.count("star"), 2);

    ASSERT_EQ(h.enemies.size(), 3u);
    // The third number of a placed creature picks its kind: 1 and 2 are both "Slime" and 3 is
    // "Ghost". The type name cannot tell the purple slime from the green one, so the image path is
    // compared as well.
    const char* types[] = {"Slime", "Slime", "Ghost"};
    const char* rightFacing[] = {"img/purpleSlimeFacingRight.png", "img/greenSlimeFacingRight.png",
                                 "img/ghostFacingRight.png"};
    for (std::size_t i = 0; i < 3; ++i) {
        const quill::HuntCreature& c = *h.enemies[i];
        EXPECT_EQ(c.myType, types[i]);
        // The creatures were laid on columns 20, 21 and 22 in this order, so index i stands at (20
        // + i) * 64: 1280, 1344 and 1408.
        EXPECT_FLOAT_EQ(c.group->x(), float(20 + i) * 64);
        EXPECT_TRUE(c.alive());
        for (engine::Image* f : c.facings) EXPECT_TRUE(f->visible());
        // All four show until the first step, the right-facing one on top.
        EXPECT_EQ(c.group->children().back().get(), c.facings[3]);
        EXPECT_EQ(c.facings[3]->path(), rightFacing[i]);
        EXPECT_FLOAT_EQ(c.box().w, 64);
    }
    // The ghost is filed under "slime" too, which makes three entries and not two.
    EXPECT_EQ(h.slots.count("slime"), 3);
}

// `numberOfPowerUps` is a game variable the driver can set to any number: the
// board gets 0 to maxPowerUps stars, never a conversion out of int's range.
struct StarCountCase {
    // Kept as a double because the table holds fractions and values far outside int.
    double stored;
    std::size_t stars;
};

class HuntStarCounts : public HuntTest, public ::testing::WithParamInterface<StarCountCase> {};

// The stars are placed on entering the scene, so a count set during a hunt shows only on the next
// entry. The test sets it, leaves for the main screen and comes back, with a frame after each
// change so that the scene switch takes place.
TEST_P(HuntStarCounts, TheStarCountIsTakenWithinZeroToTheMost) {
    enterHunt();  // stars on free squares by ordinary draws: the forced ones run out
    store().set("numberOfPowerUps", GetParam().stored);
    eng().scenes.gotoScene("mainGameScreen");
    frames(1);
    eng().scenes.gotoScene("thornhop");
    frames(1);
    ASSERT_EQ(scene(), "thornhop");
    EXPECT_EQ(hunt().powerups.size(), GetParam().stars);
}

// 3.7 drops its fraction and gives 3 stars, not 4. One above the limit tests the edge of the
// clamp, 1e10 and 1e300 are past int's largest value, and -1e10 must end at 0 instead of a huge
// unsigned size.
INSTANTIATE_TEST_SUITE_P(HuntStarCountTable, HuntStarCounts,
                         ::testing::Values(StarCountCase{3.7, 3}, StarCountCase{quill::maxPowerUps + 1.0, quill::maxPowerUps},
                                           StarCountCase{1e10, quill::maxPowerUps}, StarCountCase{1e300, quill::maxPowerUps},
                                           StarCountCase{-1e10, 0}));

// Square (10, 10) is 10 * 64 = 640 on both axes, the same square the slot map keeps for "tom".
TEST_F(HuntSetUp, TheMageStandsOnSquareTenTenWithFullLifeAndNoCharges) {
    enterHunt();
    quill::Hunt& h = hunt();
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_FLOAT_EQ(mageY(), 640);
    EXPECT_EQ(mageImage(), "img/mageFacingForward.png");
    // An empty direction means she has not stepped yet. Shots depend on it: until it is set,
    // firing puts no ball on the board.
    EXPECT_EQ(h.tom.direction, "");
    EXPECT_FALSE(h.tom.InMotion);
    EXPECT_EQ(h.lifePerecentage, 100);
    EXPECT_EQ(h.numberOfFireballs, 0);
    EXPECT_FALSE(h.gamePausedThornhop);
    EXPECT_FALSE(app.context().gameover);
    // 192 is the bar's width at 100 life, and it shrinks in proportion: 90 life gives 192 * 0.9.
    // With its left edge at 736, the full bar ends at 928.
    EXPECT_FLOAT_EQ(h.lifeBlue->width(), 192);
    EXPECT_FLOAT_EQ(h.lifeBlue->contentBounds().left, 736);
    EXPECT_FLOAT_EQ(h.lifeRed->contentBounds().top, 102.4f - 16);
    EXPECT_EQ(h.collisionReadout->text(), "collision:false");
    EXPECT_EQ(h.collisionReadout->style().size, 40);
}

// The arrows form a cross around (1400, 800), each 100 away from that point, and the fire button
// sits far to the left at x = 300. At 100 wide, the side arrows meet the upper and lower ones edge
// to edge on x without overlapping.
TEST_F(HuntSetUp, TheControlsAreWhereThePlayersThumbsAre) {
    enterHunt();
    quill::Hunt& h = hunt();
    struct {
        engine::Image* image;
        const char* path;
        float x, y;
    } controls[] = {{h.leftArrow, "img/arrowLeft.png", 1300, 800}, {h.rightArrow, "img/arrowRight.png", 1500, 800},
                    {h.upArrow, "img/arrowUp.png", 1400, 700},     {h.downArrow, "img/arrowDown.png", 1400, 900},
                    {h.fireButton, "img/fireButton.png", 300, 800}};
    for (auto& c : controls) {
        EXPECT_EQ(c.image->path(), c.path);
        EXPECT_FLOAT_EQ(c.image->x(), c.x) << c.path;
        EXPECT_FLOAT_EQ(c.image->y(), c.y) << c.path;
        EXPECT_FLOAT_EQ(c.image->width(), 100);
        // The controls are faint but must still take touches, so opacity and touch handling are
        // checked together.
        EXPECT_FLOAT_EQ(c.image->alpha(), 0.3f);
        EXPECT_TRUE(c.image->answersTouches());
    }
    EXPECT_NE(findText("[<<]"), nullptr);
    EXPECT_NE(findText("[PAUSE]"), nullptr);
    EXPECT_EQ(findText("[PAUSE]")->style().size, 44);
}

TEST_F(HuntSetUp, SpritesArePixelArtAndTheBackgroundIsNot) {
    enterHunt(layoutWith({}, {{3, 3}}));
    quill::Hunt& h = hunt();
    EXPECT_TRUE(h.kitchen[0]->pixelArt());
    EXPECT_TRUE(h.powerups[0]->pixelArt());
    EXPECT_TRUE(h.enemies[0]->facings[0]->pixelArt());
    // The group's children are held by their base type, hence the cast. It is unchecked, so it
    // relies on the first child staying an image; the same goes for the ground below.
    EXPECT_TRUE(static_cast<engine::Image&>(*h.tom.group->children()[0]).pixelArt());
    auto& background = static_cast<engine::Image&>(*h.ground->children()[0]);
    EXPECT_EQ(background.path(), "img/goHunting.png");
    EXPECT_FLOAT_EQ(background.width(), 1500);
    EXPECT_FALSE(background.pixelArt());
    // One background plus one child for each square of the 26 by 15 board: 1 + 390 = 391. The
    // background comes first, so it is drawn beneath the squares.
    EXPECT_EQ(h.ground->size(), 1u + 26u * 15u);
}

// MP of the main heroine before the hunt and after she has paid for it.
struct PriceCase {
    double mp, after;
};
class HuntPrice : public HuntTest, public ::testing::WithParamInterface<PriceCase> {};

// The price depends on what she has: 100 and 30 pay 30, 25 and 20 pay 20, 15 pays 10, and with 9
// or 0 she pays nothing and still gets in. MP never drops below 0 in these cases.
TEST_P(HuntPrice, TheMainHeroinePaysAtTheStart) {
    enterHunt({}, GetParam().mp);
    EXPECT_EQ(quill::heroineMP(quill::heroine(store(), 1)), GetParam().after);
    // The result is also stored for use after the hunt. The -1 passed here equals no expected
    // value, so it cannot be mistaken for the cases that end at 0.
    EXPECT_EQ(store().get("mainCharMPAfterHunting").number(-1), GetParam().after);
    EXPECT_EQ(quill::heroineMP(quill::heroine(store(), 2)), 100);  // nobody else pays
}
INSTANTIATE_TEST_SUITE_P(HuntPriceTable, HuntPrice,
                         ::testing::Values(PriceCase{100, 70}, PriceCase{30, 0}, PriceCase{25, 5}, PriceCase{20, 0},
                                           PriceCase{15, 5}, PriceCase{9, 9}, PriceCase{0, 0}));

// Changes what a hunt can change (position, direction, charges, a taken star), leaves, and enters
// again. Anything carried over from the first hunt would fail one of the checks at the end.
TEST_F(HuntSetUp, ASecondHuntStartsExactlyLikeTheFirst) {
    enterHunt(layoutWith({}, {{11, 10}}));
    press("right");  // onto the star
    waitMs(600);
    press("right");
    EXPECT_EQ(hunt().numberOfFireballs, 1);
    tapText("[<<]");
    frames(1);
    EXPECT_EQ(scene(), "mainGameScreen");
    store().set("numberOfPowerUps", 1);
    // Both the star count and the draws have to be in place before the scene is entered, because
    // entering it lays out the board. The count of 1 matches the single star in the forced layout.
    eng().random.force(drawsFor(layoutWith({}, {{11, 10}})));
    eng().scenes.gotoScene("thornhop");
    frames(1);
    EXPECT_EQ(scene(), "thornhop");
    EXPECT_FLOAT_EQ(mageX(), 640);
    EXPECT_FLOAT_EQ(mageY(), 640);
    EXPECT_EQ(hunt().lifePerecentage, 100);
    EXPECT_EQ(hunt().numberOfFireballs, 0);
    EXPECT_EQ(hunt().tom.direction, "");
    // The first hunt took this star, and a taken star is hidden, so it must be showing again.
    EXPECT_TRUE(hunt().powerups[0]->visible());
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/Boooo-Remastered.mp3"));
    EXPECT_TRUE(hunt().leftArrow->visible());
    EXPECT_FALSE(app.context().gameover);
}

}  // namespace
}  // namespace hunttest
