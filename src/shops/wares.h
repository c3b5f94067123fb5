#pragma once
// The four wares every town sells, each with the item scene that sets its
// purchase parameters. The shop menu's price labels come from the same table.
#include <array>
#include <string>

#include "shops/purchase_parameters.h"

namespace quill {

struct Ware {
    std::string itemScene;  // the item scene's name, e.g. "FoodSuppliesShopGeneral"
    PurchaseParameters parameters;
};

inline constexpr std::size_t wareCount = 4;
enum class WareIndex { food, mpPotions, hpPotions, unicorns };

// In the shop menu's order: food, MP potions, HP potions, unicorns.
const std::array<Ware, wareCount>& wares();
inline const Ware& wareAt(WareIndex i) { return wares()[std::size_t(i)]; }

}  // namespace quill
