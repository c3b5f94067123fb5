#pragma once
// The purchase parameters: what an item scene hands the purchase scene through
// the game variables (`setVariable`, `itemPrice`, `itemSoldEN`/`JP`/`ES`,
// `itemCounterVariableEN`/`JP`/`ES`, `backgroundImage`, `nextScreenName`).
#include <cstdint>
#include <string>

#include "engine.h"
#include "shops/purchase_texts.h"

namespace quill {

struct PurchaseParameters {
    std::string setVariable;  // key of the game variable that receives the units
    std::uint64_t itemPrice = 0;  // grams of gold a unit
    PerLanguage<WareWords> words;  // item: `itemSoldEN`/`JP`/`ES`; unit: `itemCounterVariableEN`/`JP`/`ES`
    std::string backgroundImage;
    std::string nextScreenName;
};

// All ten, as they stand in the store now. A price reads as its whole part;
// one below 0 (or not a number) as 0, one above 2^53 as 2^53.
PurchaseParameters readPurchaseParameters(const engine::Store& store);
// Stores all ten.
void storePurchaseParameters(engine::Store& store, const PurchaseParameters& p);

}  // namespace quill
