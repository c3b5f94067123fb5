// The purchase scene's words in each language, on the unicorn stable (whose
// Japanese unit word carries its corner brackets and Spanish one its quotes).
#include "shops_fixture.h"

#include "game/scene_names.h"

namespace shoptest {
namespace {

// The Japanese console holds its text in full-width cells, digits included.
struct LanguageCase {
    // Passed to enterShop and also used as the name of the test instance, so it must be unique and
    // hold only letters, digits or underscores.
    const char* language;
    const char* layout;
    const char* arrival;
    const char* prompt;
    const char* notANumber;
    const char* notEnoughGold;
    const char* confirmation;  // for the answer "2"
};

class PurchaseLanguages : public ShopTest, public ::testing::WithParamInterface<LanguageCase> {};

// One visit runs through both refusals and then a sale, so it also shows that a refused answer
// leaves the scene able to take the next one.
TEST_P(PurchaseLanguages, ArrivalPromptRefusalsAndConfirmationInTheLanguage) {
    const LanguageCase c = GetParam();
    enterShop(c.language, 4000);
    goTo("unicornStableGeneral");
    frames(1);
    ASSERT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
    EXPECT_EQ(app.console().layoutCode(), c.layout);
    EXPECT_EQ(printed(), c.arrival);
    toKeyboard();
    EXPECT_EQ(store().get("inputBoxPrompt").text(), c.prompt);
    // typeAnswer works in the keyboard scene and needs toKeyboard first; answer, used further
    // down, starts from the arrival text and makes the whole way itself.
    typeAnswer("two");
    EXPECT_EQ(printed(), c.notANumber);
    tapContinue();
    EXPECT_EQ(printed(), c.arrival);
    // 41 is the smallest count refused: 40 would cost exactly the 4000 grams at hand, and a cost
    // equal to the gold is accepted.
    answer("41");  // 4100 grams
    EXPECT_EQ(printed(), c.notEnoughGold);
    tapContinue();
    answer("2");
    ASSERT_NE(findText(c.confirmation), nullptr) << c.confirmation;
    tapText("✔");
    EXPECT_EQ(number("NumberOfUnicorns"), 22);
    // Only the confirmed answer is paid for: 2 at 100 grams take 200 from 4000, and the refused
    // ones take nothing.
    EXPECT_EQ(number("gold"), 3800);
}

// The texts are matched with their quotes, brackets and digit widths. The Japanese arrival shows
// the gold as ４０００ in full-width digits, while the confirmation repeats the typed "2" as it is.
INSTANTIATE_TEST_SUITE_P(
    PurchaseLanguageTable, PurchaseLanguages,
    ::testing::Values(
        LanguageCase{"English", "EN",
                     "^You have:4000 grams of gold:^^^Shop Item called \"unicorn\"^costs 100 grams of gold ^"
                     "per \"unicorn\", how many ^\"unicorn\" do you want to buy?^",
                     "How many unicorn do you want to buy?:",
                     "^^Sorry, the number of unicorn must be a numeric value...^",
                     "^^Sorry, you don't have enough gold ^for that purchase...^", "You want to buy:2, unicorn right?"},
        LanguageCase{"Japanese", "JP",
                     "^金４０００グラムを持っている：^^^「ユニコーン」と言うアイテムが^「ユニコーン一頭」が金１００グラムする。^"
                     "「ユニコーン一頭」何個買いたいのか？^",
                     "アイテム「「ユニコーン一頭」」何個買いたい?:",
                     "^^すみません、「ユニコーン一頭」の個数は数字じゃないといけないです…^",
                     "^^すみません、金がたりないです…^", "「「ユニコーン一頭」]2個でいいですね？"},
        LanguageCase{"Spanish", "ES",
                     "^Tienes:4000 gramos de oro:^^^El artículo llamado \"unicornios\"^cuesta 100 gramos de oro ^"
                     "por cada \"unicornios\", cuantos ^\"unicornios\" quieres comprar?^",
                     "Cuantos \"unicornios\" quieres comprar?:",
                     "^^Perdon, el numero de \"unicornios\" tiene que ser un valor numerico...^",
                     "^^Perdon, no tienes suficiente oro ^para hacer esa compra...^",
                     "Quieres comprar:2, \"unicornios\" verdad?"}),
    [](const auto& info) { return std::string(info.param.language); });

// Food has different words for the item and its unit, whereas the Spanish unicorn uses
// "unicornios" for both. Swapping the two words would show only here.
TEST_F(ShopTest, SpanishFoodIsSoldInQuotedKilos) {
    enterShop("Spanish", 4000);
    // The entry's text includes the stock, so this tap finds it only while the count is 0.
    tapText("Comprar comida Numero de este articulo 0 KG,Precio:10g");
    frames(1);
    EXPECT_EQ(printed(),
              "^Tienes:4000 gramos de oro:^^^El artículo llamado \"suministros de comida\"^cuesta 10 gramos de oro ^"
              "por cada \"Kilos de comida\", cuantos ^\"Kilos de comida\" quieres comprar?^");
}

TEST_F(ShopTest, AnUnknownLanguageShowsTheWaresPictureAlone) {
    // The language has no words of its own in the shop, so the scene is entered by name below
    // instead of through the text of a menu entry.
    enterShop("Klingon", 4000);
    goTo("FoodSuppliesShopGeneral");
    frames(1);
    ASSERT_EQ(scene(), quill::sceneNames::buyStoreItemGeneral);
    engine::Group& v = viewOf(quill::sceneNames::buyStoreItemGeneral);
    // Asserted before the index below is used. A single child means that no text or button was
    // added beside the picture.
    ASSERT_EQ(v.children().size(), 1u);
    EXPECT_EQ(v.children()[0]->type(), engine::ObjectType::image);
}

}  // namespace
}  // namespace shoptest
