#pragma once
// The shop menu's eight label texts, built from the dictionary table of the
// language and the stock as it stands, top to bottom: title, gold, church,
// food, MP potions, HP potions, unicorns, leave.
#include <array>
#include <string>

#include "engine.h"
#include "game/i18n_dict.h"

namespace quill {

inline constexpr std::size_t shopMenuLabelCount = 8;

// What the menu shows of the party's purse and stores.
struct ShopStock {
    double gold = 0, food = 0, mpPotions = 0, hpPotions = 0, unicorns = 0;
};

// `gold`, `KGofFood`, `MPpotions`, `HPpotions` and `NumberOfUnicorns` (0 when absent).
ShopStock readShopStock(const engine::Store& store);

std::array<std::string, shopMenuLabelCount> shopMenuTexts(const LanguageTable* table, const ShopStock& stock);

// The church label's text once the curses are lifted; English for any other language.
std::string churchMessage(const std::string& language);

}  // namespace quill
