// A town from end to end on the fixture level: the caravan touches the town,
// the shop menu opens, a purchase is made, and "Leave Town" puts the caravan
// at the town's exit with the journey as it was.
#include "shops_fixture.h"

namespace shoptest {
namespace {

struct TownCase {
    double x, y;  // the town's box on terrain.json
    const char* flag;
    double exitX, exitY;
};

class ShopLeaveTown : public ShopTest, public ::testing::WithParamInterface<TownCase> {};

TEST_P(ShopLeaveTown, LeaveTownReturnsToTheJourneyAtTheExitBox) {
    const TownCase c = GetParam();
    enterJourney("normal", "English");
    journey().travel.setDays(4);
    placeCaravan(c.x + 20.9, c.y - 20.9);
    tick();
    tapContinue();  // the town's name; the hand-over
    frames(1);
    ASSERT_EQ(scene(), "shopMenu");
    EXPECT_TRUE(store().get(c.flag).isTrue());
    EXPECT_EQ(eng().audio.music(), std::optional<std::string>("audio/town.mp3"));
    EXPECT_NE(findText("Gold 3000grams"), nullptr);

    tapText("Leave Town");
    EXPECT_EQ(scene(), "mainGameScreen");
    frames(1);
    EXPECT_FALSE(store().get(c.flag).isTrue());
    EXPECT_FLOAT_EQ(journey().caravan.x(), float(c.exitX));
    EXPECT_FLOAT_EQ(journey().caravan.y(), float(c.exitY));
    EXPECT_EQ(journey().travel.days(), 4);
    EXPECT_EQ(ctx().journey.pace, 0);
}

INSTANTIATE_TEST_SUITE_P(ShopTownTable, ShopLeaveTown,
                         ::testing::Values(TownCase{400, 300, "enteredElvenTown1", 400, 400},
                                           TownCase{700, 300, "enteredElvenTown3", 700, 400},
                                           TownCase{600, 600, "enteredGoblinTown", 600, 700},
                                           TownCase{700, 600, "enteredMistalsEnd", 100, 900}),
                         [](const auto& info) { return std::string(info.param.flag); });

TEST_F(ShopTest, APurchaseInTownIsKeptWhenTheJourneyResumes) {
    enterJourney("normal", "English");
    placeCaravan(400 + 20.9, 300 - 20.9);
    tick();
    tapContinue();
    frames(1);
    ASSERT_EQ(scene(), "shopMenu");
    chooseWare("Purchase Food Item count 25 KG,Price:10g");
    waitForPrint();
    answer("30");
    tapText("✔");
    afterFade();
    ASSERT_EQ(scene(), "shopMenu");
    EXPECT_NE(findText("Purchase Food Item count 55 KG,Price:10g"), nullptr);
    tapText("Leave Town");
    frames(1);
    EXPECT_EQ(scene(), "mainGameScreen");
    EXPECT_FLOAT_EQ(journey().caravan.x(), 400);
    EXPECT_FLOAT_EQ(journey().caravan.y(), 400);
    EXPECT_EQ(number("KGofFood"), 55);
    EXPECT_EQ(number("gold"), 2700);
}

}  // namespace
}  // namespace shoptest
