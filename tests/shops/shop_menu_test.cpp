// The shop menu: its labels in the three languages, where they stand, the ware
// entries through their item scenes, the church, and "Leave Town".
#include <array>

#include "shops_fixture.h"
#include "shops/shop_menu_scene.h"

namespace shoptest {
namespace {

// One language's expected menu. The labels are in drawing order: index 0 is the town title, 1 the
// gold line, 2 to 7 the entries. The test finds positions and styles by the same index.
struct MenuCase {
    const char* language;
    std::array<const char*, 8> labels;
};

class ShopMenuLabels : public ShopTest, public ::testing::WithParamInterface<MenuCase> {};

// The expected strings have the fixture's numbers written into them: the 4000 gold passed here,
// and enterShop's own zero food, zero potions and 20 unicorns. Changing those defaults means
// changing the table too.
TEST_P(ShopMenuLabels, ShowTheGoldAndStockInTheLanguageTopToBottom) {
    const MenuCase c = GetParam();
    enterShop(c.language, 4000);
    ASSERT_EQ(scene(), "shopMenu");
    const std::vector<engine::TextLabel*> labels = texts(viewOf("shopMenu"));
    // This must stop the test, because the loop indexes the eight expected strings with i and a
    // ninth label would read past their end.
    ASSERT_EQ(labels.size(), 8u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), c.labels[i]);
        EXPECT_EQ(labels[i]->x(), engine::contentCentreX);
        EXPECT_EQ(labels[i]->y(), quill::shopMenuLabelY[i]);
        EXPECT_EQ(labels[i]->style().size, i == 0 ? 50 : 40);
        EXPECT_EQ(labels[i]->style().font, "fonts/ume-tgc5.ttf");
        // The title and the gold line are plain white text; from index 2 on, a label is blue and
        // answers taps. So i = 1 expects white and no taps, i = 2 blue and taps.
        const bool tappable = i >= 2;
        EXPECT_EQ(labels[i]->answersTaps(), tappable);
        EXPECT_EQ(labels[i]->color(), tappable ? quill::shopLabelBlue : engine::colors::white);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShopMenuLanguages, ShopMenuLabels,
    ::testing::Values(
        MenuCase{"English",
                 {"Town", "Gold 4000grams", "Visit church(heals all ucurses)",
                  "Purchase Food Item count 0 KG,Price:10g", "Purchase MP Potions Item count 0,Price:30g",
                  "Purchase HP Potions Item count 0,Price:50g", "Purchase Unicorns Item count 20,Price:100g",
                  "Leave Town"}},
        MenuCase{"Japanese",
                 {"村", "金 4000グラム", "教会に行く（すべての呪いを解く）", "食料購入 アイテム数 0 KG,値段:10g",
                  "MPポーション購入 アイテム数 0,値段:30g", "HPポーション購入 アイテム数 0,値段:50g",
                  "ユニコーン購入 アイテム数 20,値段:100g", "村を出る"}},
        MenuCase{"Spanish",
                 {"Pueblo", "Oro 4000gramos", "Ir a la iglesia(cura todas las maldiciones)",
                  "Comprar comida Numero de este articulo 0 KG,Precio:10g",
                  "Comprar pociones MP Numero de este articulo 0,Precio:30g",
                  "Comprar pociones HP Numero de este articulo 0,Precio:50g",
                  "Comprar unicornios Numero de este articulo 20,Precio:100g", "Salir del pueblo"}}),
    [](const auto& info) { return std::string(info.param.language); });

using ShopMenu = ShopTest;

// The picture is expected as child 0 and the panel as child 1. Drawing follows the order of the
// children, so anything inserted before them breaks this test even if the screen looks the same.
TEST_F(ShopMenu, DrawsTheShopPictureAndTheRedFramedPanelBehindTheLabels) {
    enterShop();
    engine::Group& v = viewOf("shopMenu");
    ASSERT_GE(v.children().size(), 2u);
    auto* picture = dynamic_cast<engine::Image*>(v.children()[0].get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->path(), "backgrounds/human-shop.png");
    EXPECT_EQ(picture->width(), 1400);
    EXPECT_EQ(picture->height(), 800);
    EXPECT_EQ(picture->x(), engine::contentCentreX);
    EXPECT_EQ(picture->y(), engine::contentCentreY);
    auto* panel = dynamic_cast<engine::Rect*>(v.children()[1].get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 900);
    EXPECT_EQ(panel->height(), 750);
    EXPECT_EQ(panel->strokeWidth(), 5);
    EXPECT_EQ(panel->stroke(), engine::colors::red);
    EXPECT_FLOAT_EQ(panel->fill().a, 0.5f);
}

// The menu is already on screen with 1234 gold when the stock changes, so only the second goTo can
// bring the new counts into the labels. The unicorns go from the fixture's 20 to 40, which tells a
// fresh reading from a kept one.
TEST_F(ShopMenu, TheLabelsReadTheStoreAsItStandsAtEachShowing) {
    enterShop("English", 1234);
    store().set("KGofFood", 25);
    store().set("MPpotions", 5);
    store().set("HPpotions", 3);
    store().set("NumberOfUnicorns", 40);
    EXPECT_NE(findText("Gold 1234grams"), nullptr);
    goTo("shopMenu");
    for (const char* text : {"Gold 1234grams", "Purchase Food Item count 25 KG,Price:10g",
                             "Purchase MP Potions Item count 5,Price:30g", "Purchase HP Potions Item count 3,Price:50g",
                             "Purchase Unicorns Item count 40,Price:100g"})
        EXPECT_NE(findText(text), nullptr) << text;
}

// One ware: the entry to tap, the scene it passes through, and what that scene must leave in the
// store for the purchase scene.
struct WareCase {
    const char* entry;      // the English label of the ware's entry
    const char* itemScene;
    const char* setVariable;
    double price;
    const char* background;
    std::array<const char*, 3> names, units;  // EN, JP, ES
};

class ShopMenuWares : public ShopTest, public ::testing::WithParamInterface<WareCase> {};

// The ten are setVariable, itemPrice, backgroundImage and nextScreenName, plus three item names
// and three unit names, one per language.
TEST_P(ShopMenuWares, EachEntrySetsAllTenParametersAndOpensThePurchaseScene) {
    const WareCase c = GetParam();
    enterShop();
    // Without a stale value here, the check below could not show that the item scene overwrites
    // setVariable.
    store().set("setVariable", "MCname");  // left over from an earlier naming
    chooseWare(c.entry);
    // The item scene passes on within the one frame chooseWare runs, so by now it can only be seen
    // as the previous scene.
    EXPECT_EQ(eng().scenes.previousName(), c.itemScene);
    ASSERT_EQ(scene(), "buyStoreItemGeneral");
    EXPECT_EQ(store().get("setVariable").text(), c.setVariable);
    EXPECT_EQ(store().get("itemPrice").number(), c.price);
    EXPECT_EQ(store().get("backgroundImage").text(), c.background);
    EXPECT_EQ(store().get("nextScreenName").text(), "shopMenu");
    // The order must match names and units in WareCase, as i picks the suffix and the expected
    // text together.
    const char* suffixes[] = {"EN", "JP", "ES"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store().get(std::string("itemSold") + suffixes[i]).text(), c.names[i]);
        EXPECT_EQ(store().get(std::string("itemCounterVariable") + suffixes[i]).text(), c.units[i]);
    }
    // The purchase scene draws the ware's own picture at 1000 x 800.
    auto* picture = dynamic_cast<engine::Image*>(viewOf("buyStoreItemGeneral").children().at(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->path(), c.background);
    EXPECT_EQ(picture->width(), 1000);
    EXPECT_EQ(picture->height(), 800);
}

// Each entry text must equal the label enterShop's defaults produce, counts included, or
// chooseWare has nothing to tap. The quotes and brackets in some unit names are part of the stored
// text.
INSTANTIATE_TEST_SUITE_P(
    ShopMenuWareTable, ShopMenuWares,
    ::testing::Values(
        WareCase{"Purchase Food Item count 0 KG,Price:10g", "FoodSuppliesShopGeneral", "KGofFood", 10,
                 "backgrounds/human-shop.png", {"food supplies", "食料", "suministros de comida"},
                 {"KG of food", "食料一キロ", "\"Kilos de comida\""}},
        WareCase{"Purchase MP Potions Item count 0,Price:30g", "MPPotionsShopGeneral", "MPpotions", 30,
                 "backgrounds/human-shop.png", {"MP Potion", "MPポーション", "Pocion de MP"},
                 {"Bottle of MP potion", "MPポーションボットル一本", "\"Botellas de pocion de MP\""}},
        WareCase{"Purchase HP Potions Item count 0,Price:50g", "HPPotionsShopGeneral", "HPpotions", 50,
                 "backgrounds/human-shop.png", {"HP Potion", "HPポーション", "Pocion de HP"},
                 {"Bottle of HP potion", "HPポーションボットル一本", "\"Botellas de pocion de HP\""}},
        WareCase{"Purchase Unicorns Item count 20,Price:100g", "unicornStableGeneral", "NumberOfUnicorns", 100,
                 "backgrounds/unicorn-stable.png", {"unicorn", "ユニコーン", "unicornios"},
                 {"unicorn", "「ユニコーン一頭」", "\"unicornios\""}}),
    [](const auto& info) { return std::string(info.param.itemScene); });

}  // namespace
}  // namespace shoptest
