/*
 * Turns the stored amounts into the shop menu's label texts. readShopStock takes the numbers out
 * of the store, and shopMenuTexts joins them with dictionary words and the prices from the wares
 * table; churchMessage stands apart and carries its own three translations.
 */
#include "shops/shop_menu_texts.h"

#include "game/language.h"
#include "game/store_keys.h"
#include "shops/purchase_rules.h"
#include "shops/wares.h"

namespace quill {

ShopStock readShopStock(const engine::Store& store) {
    auto n = [&store](const char* key) { return store.get(key).number(); };
    // The order must follow ShopStock's fields; they are all doubles, so a swap would still
    // compile.
    return {n(keys::gold), n(keys::KGofFood), n(keys::MPpotions), n(keys::HPpotions), n(keys::NumberOfUnicorns)};
}

std::array<std::string, shopMenuLabelCount> shopMenuTexts(const LanguageTable* table, const ShopStock& stock) {
    auto t = [table](const char* key) { return label(table, key); };
    // The price in a label is the item scene's own price, so the two never disagree.
    auto price = [](WareIndex i) { return ":" + std::to_string(wareAt(i).parameters.itemPrice) + "g"; };
    // With 5 food and a price of 10, the text ends in "5 KG,", the word for Price and ":10g"; a
    // space after the comma has to come from the dictionary.
    auto entry = [&](const char* key, double count, const char* afterCount, WareIndex i) {
        return t(key) + " " + t("Item count") + " " + wholeNumberText(count) + afterCount + t("Price") + price(i);
    };
    return {
        t("Shop"),
        t("Gold") + " " + wholeNumberText(stock.gold) + t("grams"),
        t("Visit church"),
        entry("Purchase Food", stock.food, " KG,", WareIndex::food),
        entry("Purchase MP Potions", stock.mpPotions, ",", WareIndex::mpPotions),
        entry("Purchase HP Potions", stock.hpPotions, ",", WareIndex::hpPotions),
        entry("Purchase Unicorns", stock.unicorns, ",", WareIndex::unicorns),
        t("Leave Town"),
    };
}

std::string churchMessage(const std::string& language) {
    return PerLanguage<std::string>{"All curses have been lifted", "全人の呪いが解けた",
                                    "Todas las maldiciones se han curado"}
        .pick(languageOrEnglish(language));
}

}  // namespace quill
