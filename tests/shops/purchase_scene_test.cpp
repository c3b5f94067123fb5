// The purchase scene from the shop menu: the arrival text, the count typed in
// the keyboard scene, the refusals, the confirmation's yes and no, and what a
// completed purchase changes.
#include "core/value.h"
#include "game/scene_names.h"
#include "journey/save_game.h"
#include "shops/purchase_rules.h"
#include "shops_fixture.h"

namespace shoptest {
namespace {

// Menu entries show the current stock, so these two match only while the count is 0. After a
// purchase the tests spell out the entry with its new number.
const char* const foodEntry = "Purchase Food Item count 0 KG,Price:10g";
const char* const hpEntry = "Purchase HP Potions Item count 0,Price:50g";

// The gold comes in as text, since the arrival shows it as a whole number without a fraction.
std::string foodArrival(const std::string& gold) {
    return "^You have:" + gold +
           " grams of gold:^^^Shop Item called \"food supplies\"^costs 10 grams of gold ^per \"KG of food\", how many "
           "^\"KG of food\" do you want to buy?^";
}

class PurchaseScene : public ShopTest {
protected:
    // The shop menu with `gold`, then the food entry: the arrival text printed.
    void buyFood(double gold) {
        enterShop("English", gold);
        chooseWare(foodEntry);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
        waitForPrint();
    }
};

TEST_F(PurchaseScene, ArrivalTellsTheGoldAndPriceThenContinueAsksForTheCount) {
    buyFood(4000);
    EXPECT_EQ(printed(), foodArrival("4000"));
    EXPECT_TRUE(continueVisible());
    toKeyboard();
    EXPECT_EQ(store().get("inputBoxPrompt").text(), "How many KG of food do you want to buy?:");
    // The buffer must stand at "input unset" when the keyboard opens, so that no earlier answer is
    // taken for a new one.
    EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
    EXPECT_NE(findText("How many KG of food do you want to buy?:"), nullptr);
}

// 10 kilos at 10 grams cost exactly the 100 grams at hand. The test then follows the sale from the
// question to the rebuilt menu.
TEST_F(PurchaseScene, ACostEqualToTheGoldIsSoldAndTheShopShowsTheNewStock) {
    buyFood(100);
    // Discards the lines logged so far, so the search below sees only what this answer and its
    // confirmation write.
    logLines();
    answer("10");
    EXPECT_FALSE(continueVisible());
    ASSERT_NE(findText("You want to buy:10, KG of food right?"), nullptr);
    EXPECT_EQ(number("gold"), 100) << "nothing changes before the confirmation";
    tapText("✔");
    // Gold and stock change at the tap itself; the scene changes only once the fade has run.
    EXPECT_EQ(number("gold"), 0);
    EXPECT_EQ(number("KGofFood"), 10);
    EXPECT_EQ(store().get("inputBuffer").text(), "input unset");
    const std::string log = logLines();
    EXPECT_NE(log.find("userinput:10\n"), std::string::npos) << log;
    EXPECT_NE(log.find("going to scene:shopMenu\n"), std::string::npos) << log;
    EXPECT_TRUE(eng().stage.curtain().visible()) << "a 400 ms fade";
    afterFade();
    EXPECT_EQ(scene(), "shopMenu");
    EXPECT_EQ(eng().scenes.find(quill::sceneNames::buyStoreItemGeneral), nullptr) << "the purchase scene discarded itself";
    EXPECT_NE(findText("Gold 0grams"), nullptr);
    EXPECT_NE(findText("Purchase Food Item count 10 KG,Price:10g"), nullptr);
}

// Zero is a valid count with a cost of 0, so it gets the same question as other counts instead of
// a refusal.
TEST_F(PurchaseScene, ZeroIsConfirmedAndLeavesWithNothingSpent) {
    buyFood(4000);
    answer("0");
    ASSERT_NE(findText("You want to buy:0, KG of food right?"), nullptr);
    tapText("✔");
    afterFade();
    EXPECT_EQ(scene(), "shopMenu");
    EXPECT_EQ(number("gold"), 4000);
    EXPECT_EQ(number("KGofFood"), 0);
}

// The question repeats the typed text while the sums use its value: "007" adds 7 to the 2 in
// stock, giving 9, and costs 7 times 50, which is 350.
TEST_F(PurchaseScene, LeadingZerosAreRepeatedAsTypedAndCountAsTheirNumber) {
    enterShop("English", 4000);
    store().set("HPpotions", 2);
    // The menu is entered again because its entries are written when it is built; only then does
    // one read "count 2".
    goTo("shopMenu");
    chooseWare("Purchase HP Potions Item count 2,Price:50g");
    answer("007");
    ASSERT_NE(findText("You want to buy:007, Bottle of HP potion right?"), nullptr);
    tapText("✔");
    EXPECT_EQ(number("HPpotions"), 9);
    EXPECT_EQ(number("gold"), 4000 - 350);
}

// Stock that a save may hold, next to the largest count a number keeps exactly:
// a purchase must not lift it to a value the next Load refuses.
TEST_F(PurchaseScene, StockStopsAtTheLargestCountASaveHolds) {
    const double limit = double(engine::largestExactCount);
    buyFood(4000);
    // Set after buyFood, whose menu entry is found by its count of 0. Of the 10 bought only 3 fit
    // below the limit, yet all 10 are paid for.
    store().set("KGofFood", limit - 3);
    answer("10");
    tapText("✔");
    EXPECT_EQ(number("gold"), 4000 - 100);
    EXPECT_EQ(number("KGofFood"), limit);
    EXPECT_EQ(quill::unsavableValueFault("KGofFood", number("KGofFood")), "");
}

struct RefusalCase {
    const char* name;
    const char* typed;
    double gold;
    const char* message;  // what the console prints
};

class PurchaseRefusals : public PurchaseScene, public ::testing::WithParamInterface<RefusalCase> {};

// Each row goes once round: refusal, Continue, arrival text, new answer. The scene stays the same
// one, and neither the gold nor the stock may move.
TEST_P(PurchaseRefusals, PrintTheirMessageChangeNothingAndLeadBackToTheArrival) {
    const RefusalCase c = GetParam();
    buyFood(c.gold);
    // A stock other than 0 shows that a refusal leaves the number alone instead of resetting it.
    // It has to come after buyFood, which looks for the entry with count 0.
    store().set("KGofFood", 3);
    answer(c.typed);
    // The refused text stays in the buffer while the message is shown.
    EXPECT_EQ(store().get("inputBuffer").text(), c.typed);
    EXPECT_EQ(printed(), c.message);
    EXPECT_TRUE(continueVisible());
    EXPECT_EQ(number("gold"), c.gold);
    EXPECT_EQ(number("KGofFood"), 3);
    tapContinue();
    EXPECT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
    waitForPrint();
    EXPECT_EQ(printed(), foodArrival(quill::wholeNumberText(c.gold)));
    // The next answer is checked afresh.
    answer("1");
    // One kilo costs 10, so the question appears in the rows with 4000 grams. With 0 gold the
    // second answer is refused as well.
    EXPECT_EQ(findText("You want to buy:1, KG of food right?") != nullptr, c.gold >= 10);
}

const char* const notANumber = "^^Sorry, the number of KG of food must be a numeric value...^";
const char* const notEnoughGold = "^^Sorry, you don't have enough gold ^for that purchase...^";

// 401 kilos cost 4010, 10 more than the gold, while 400 would be sold. Twenty digits are a proper
// number and so get the message about gold, not the one about numeric values.
INSTANTIATE_TEST_SUITE_P(
    PurchaseRefusalTable, PurchaseRefusals,
    ::testing::Values(RefusalCase{"empty", "", 4000, notANumber}, RefusalCase{"minus", "-5", 4000, notANumber},
                      RefusalCase{"decimalPoint", "1.5", 4000, notANumber},
                      RefusalCase{"blankAfterDigits", "5 ", 4000, notANumber},
                      RefusalCase{"letters", "ten", 4000, notANumber},
                      RefusalCase{"oneTooMany", "401", 4000, notEnoughGold},
                      RefusalCase{"twentyDigits", "12345678901234567890", 4000, notEnoughGold},
                      RefusalCase{"anythingWithNoGold", "1", 0, notEnoughGold}),
    [](const auto& info) { return std::string(info.param.name); });

// A declined count must leave no trace. If the 30 were still counted, the gold would end at 3680
// and the stock at 32 instead of 3980 and 2.
TEST_F(PurchaseScene, NoAtTheConfirmationPrintsTheArrivalAgainAndTheNextAnswerCounts) {
    buyFood(4000);
    answer("30");
    tapText("✘");
    EXPECT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
    EXPECT_EQ(findText("You want to buy:30, KG of food right?"), nullptr);
    waitForPrint();
    EXPECT_EQ(printed(), foodArrival("4000"));
    EXPECT_EQ(number("gold"), 4000);
    EXPECT_EQ(number("KGofFood"), 0);
    answer("2");
    tapText("✔");
    EXPECT_EQ(number("KGofFood"), 2);
    EXPECT_EQ(number("gold"), 3980);
}

// Three visits in a row show that the purchase scene takes up the ware of each visit. The gold
// goes from 4000 by 50, 100 and 10 to 3840, and the food adds up from 5 to 6.
TEST_F(PurchaseScene, EachVisitSellsTheWareItWasSentFor) {
    buyFood(4000);
    answer("5");
    tapText("✔");
    afterFade();
    chooseWare(hpEntry);
    waitForPrint();
    EXPECT_NE(printed().find("\"HP Potion\"^costs 50 grams"), std::string::npos) << printed();
    answer("2");
    tapText("✔");
    afterFade();
    chooseWare("Purchase Food Item count 5 KG,Price:10g");
    waitForPrint();
    EXPECT_EQ(printed(), foodArrival("3850"));
    // The background picture is the view's first child. The cast gives null for an object of
    // another type, and the ASSERT stops the test before path() is called on it.
    auto* picture = dynamic_cast<engine::Image*>(viewOf(quill::sceneNames::buyStoreItemGeneral).children().at(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->path(), "backgrounds/human-shop.png");
    answer("1");
    tapText("✔");
    EXPECT_EQ(number("KGofFood"), 6);
    EXPECT_EQ(number("HPpotions"), 2);
    EXPECT_EQ(number("gold"), 3840);
}

// The ware and price are fixed on arrival. Reading the store again after the keyboard would sell 3
// MPpotions at 1 gram each and leave 3997 instead of 3970.
TEST_F(PurchaseScene, TheParametersAreKeptWhileTheCountIsTyped) {
    buyFood(4000);
    toKeyboard();
    // Another screen's parameters arriving meanwhile do not change this visit.
    store().set("setVariable", "MPpotions");
    store().set("itemPrice", 1);
    typeAnswer("3");
    ASSERT_NE(findText("You want to buy:3, KG of food right?"), nullptr);
    tapText("✔");
    EXPECT_EQ(number("KGofFood"), 3);
    EXPECT_EQ(number("MPpotions"), 0);
    EXPECT_EQ(number("gold"), 3970);
}

}  // namespace
}  // namespace shoptest
