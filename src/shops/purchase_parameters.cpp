#include "shops/purchase_parameters.h"

#include <cmath>

#include "game/store_keys.h"
#include "shops/purchase_rules.h"

namespace quill {

WareWords PurchaseParameters::words(const std::string& lang) const {
    if (lang == "JP") return {itemSoldJP, itemCounterVariableJP};
    if (lang == "ES") return {itemSoldES, itemCounterVariableES};
    return {itemSoldEN, itemCounterVariableEN};
}

PurchaseParameters readPurchaseParameters(const engine::Store& store) {
    auto text = [&store](const char* key) { return store.get(key).text(); };
    const double price = std::trunc(store.get(keys::itemPrice).number());
    PurchaseParameters p;
    p.setVariable = text(keys::setVariable);
    // !(price > 0) also catches a NaN, which no conversion may be given.
    p.itemPrice = !(price > 0) ? 0 : price >= double(largestExactCount) ? largestExactCount : std::uint64_t(price);
    p.itemSoldEN = text(keys::itemSoldEN);
    p.itemSoldJP = text(keys::itemSoldJP);
    p.itemSoldES = text(keys::itemSoldES);
    p.itemCounterVariableEN = text(keys::itemCounterVariableEN);
    p.itemCounterVariableJP = text(keys::itemCounterVariableJP);
    p.itemCounterVariableES = text(keys::itemCounterVariableES);
    p.backgroundImage = text(keys::backgroundImage);
    p.nextScreenName = text(keys::nextScreenName);
    return p;
}

void storePurchaseParameters(engine::Store& store, const PurchaseParameters& p) {
    store.set(keys::setVariable, p.setVariable);
    store.set(keys::itemPrice, double(p.itemPrice));
    store.set(keys::itemSoldEN, p.itemSoldEN);
    store.set(keys::itemSoldJP, p.itemSoldJP);
    store.set(keys::itemSoldES, p.itemSoldES);
    store.set(keys::itemCounterVariableEN, p.itemCounterVariableEN);
    store.set(keys::itemCounterVariableJP, p.itemCounterVariableJP);
    store.set(keys::itemCounterVariableES, p.itemCounterVariableES);
    store.set(keys::backgroundImage, p.backgroundImage);
    store.set(keys::nextScreenName, p.nextScreenName);
}

}  // namespace quill
