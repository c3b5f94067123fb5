#include "shops/wares.h"

#include "game/scene_names.h"
#include "game/store_keys.h"

namespace quill {

namespace {
const std::string shopPicture = "backgrounds/human-shop.png";
const std::string stablePicture = "backgrounds/unicorn-stable.png";

Ware ware(std::string scene, std::string key, std::uint64_t price, std::string picture,
          const PerLanguage<std::string>& names, const PerLanguage<std::string>& units) {
    PurchaseParameters p;
    p.setVariable = std::move(key);
    p.itemPrice = price;
    for (const LanguageFacts& l : languageTable)
        p.words.pick(l.language) = {names.pick(l.language), units.pick(l.language)};
    p.backgroundImage = std::move(picture);
    p.nextScreenName = sceneNames::shopMenu;
    return {std::move(scene), std::move(p)};
}
}  // namespace

const std::array<Ware, wareCount>& wares() {
    // The Spanish unit words carry their double quotation marks in the value
    // itself, so the purchase scene prints them quoted; the Japanese unicorn's
    // carries its corner brackets. Both are the game's own texts.
    static const std::array<Ware, wareCount> table = {
        ware(sceneNames::FoodSuppliesShopGeneral, keys::KGofFood, 10, shopPicture,
             {"food supplies", "食料", "suministros de comida"},
             {"KG of food", "食料一キロ", "\"Kilos de comida\""}),
        ware(sceneNames::MPPotionsShopGeneral, keys::MPpotions, 30, shopPicture, {"MP Potion", "MPポーション", "Pocion de MP"},
             {"Bottle of MP potion", "MPポーションボットル一本", "\"Botellas de pocion de MP\""}),
        ware(sceneNames::HPPotionsShopGeneral, keys::HPpotions, 50, shopPicture, {"HP Potion", "HPポーション", "Pocion de HP"},
             {"Bottle of HP potion", "HPポーションボットル一本", "\"Botellas de pocion de HP\""}),
        ware(sceneNames::unicornStableGeneral, keys::NumberOfUnicorns, 100, stablePicture, {"unicorn", "ユニコーン", "unicornios"},
             {"unicorn", "「ユニコーン一頭」", "\"unicornios\""}),
    };
    return table;
}

}  // namespace quill
