/*
 * Carries a ware's parameters through the store: ItemScene writes them and the purchase scene
 * reads them back. Both directions use the same keys and the two tables below, so a key changed
 * for one side changes for the other. The level editor's label prompt also writes setVariable,
 * backgroundImage and nextScreenName, so these hold whatever was stored last.
 */
#include "shops/purchase_parameters.h"

#include <cmath>

#include "game/store_keys.h"
#include "shops/purchase_rules.h"

namespace quill {

namespace {
const PerLanguage<const char*> itemSoldKeys{keys::itemSoldEN, keys::itemSoldJP, keys::itemSoldES};
const PerLanguage<const char*> unitKeys{keys::itemCounterVariableEN, keys::itemCounterVariableJP,
                                        keys::itemCounterVariableES};
}  // namespace

PurchaseParameters readPurchaseParameters(const engine::Store& store) {
    auto text = [&store](const char* key) { return store.get(key).text(); };
    // A price of 12.9 becomes 12, and 0.7 becomes 0. Both ends of the range are settled before the
    // cast below, because converting a double that does not fit the integer type is undefined.
    const double price = std::trunc(store.get(keys::itemPrice).number());
    PurchaseParameters p;
    p.setVariable = text(keys::setVariable);
    // !(price > 0) also catches a NaN, which no conversion may be given.
    p.itemPrice = !(price > 0) ? 0 : price >= double(largestExactCount) ? largestExactCount : std::uint64_t(price);
    for (const LanguageFacts& l : languageTable)
        p.words.pick(l.language) = {text(itemSoldKeys.pick(l.language)), text(unitKeys.pick(l.language))};
    p.backgroundImage = text(keys::backgroundImage);
    p.nextScreenName = text(keys::nextScreenName);
    return p;
}

void storePurchaseParameters(engine::Store& store, const PurchaseParameters& p) {
    store.set(keys::setVariable, p.setVariable);
    // A double holds whole numbers up to 2^53 exactly, so a price within that limit reads back
    // unchanged.
    store.set(keys::itemPrice, double(p.itemPrice));
    for (const LanguageFacts& l : languageTable) {
        store.set(itemSoldKeys.pick(l.language), p.words.pick(l.language).item);
        store.set(unitKeys.pick(l.language), p.words.pick(l.language).unit);
    }
    store.set(keys::backgroundImage, p.backgroundImage);
    store.set(keys::nextScreenName, p.nextScreenName);
}

}  // namespace quill
