#include "shops/purchase_parameters.h"

#include <cmath>

#include "shops/purchase_rules.h"

namespace quill {

WareWords PurchaseParameters::words(const std::string& lang) const {
    if (lang == "JP") return {itemSoldJP, itemCounterVariableJP};
    if (lang == "ES") return {itemSoldES, itemCounterVariableES};
    return {itemSoldEN, itemCounterVariableEN};
}

PurchaseParameters readPurchaseParameters(const engine::Store& store) {
    auto text = [&store](const char* key) { return store.get(key).text(); };
    const double price = std::trunc(store.get("itemPrice").number());
    PurchaseParameters p;
    p.setVariable = text("setVariable");
    // !(price > 0) also catches a NaN, which no conversion may be given.
    p.itemPrice = !(price > 0) ? 0 : price >= double(largestExactCount) ? largestExactCount : std::uint64_t(price);
    p.itemSoldEN = text("itemSoldEN");
    p.itemSoldJP = text("itemSoldJP");
    p.itemSoldES = text("itemSoldES");
    p.itemCounterVariableEN = text("itemCounterVariableEN");
    p.itemCounterVariableJP = text("itemCounterVariableJP");
    p.itemCounterVariableES = text("itemCounterVariableES");
    p.backgroundImage = text("backgroundImage");
    p.nextScreenName = text("nextScreenName");
    return p;
}

void storePurchaseParameters(engine::Store& store, const PurchaseParameters& p) {
    store.set("setVariable", p.setVariable);
    store.set("itemPrice", double(p.itemPrice));
    store.set("itemSoldEN", p.itemSoldEN);
    store.set("itemSoldJP", p.itemSoldJP);
    store.set("itemSoldES", p.itemSoldES);
    store.set("itemCounterVariableEN", p.itemCounterVariableEN);
    store.set("itemCounterVariableJP", p.itemCounterVariableJP);
    store.set("itemCounterVariableES", p.itemCounterVariableES);
    store.set("backgroundImage", p.backgroundImage);
    store.set("nextScreenName", p.nextScreenName);
}

}  // namespace quill
