// The purchase parameters as the store holds them.
#include <gtest/gtest.h>

#include <cmath>

#include "shops/purchase_parameters.h"
#include "shops/purchase_rules.h"
#include "shops/wares.h"

namespace {

// Each ware gets a new Store, so a key that was not written cannot pass by finding the value of
// the ware before it.
TEST(PurchaseParameters, EachWareRoundTripsThroughTheStore) {
    for (const quill::Ware& ware : quill::wares()) {
        engine::Store store;
        quill::storePurchaseParameters(store, ware.parameters);
        const quill::PurchaseParameters back = quill::readPurchaseParameters(store);
        EXPECT_EQ(back.setVariable, ware.parameters.setVariable) << ware.itemScene;
        EXPECT_EQ(back.itemPrice, ware.parameters.itemPrice) << ware.itemScene;
        // Item and unit are compared in each language of the table, so a language stored under
        // another one's key is noticed.
        for (const quill::LanguageFacts& l : quill::languageTable) {
            const quill::WareWords& words = back.words.pick(l.language);
            EXPECT_EQ(words.item, ware.parameters.words.pick(l.language).item) << ware.itemScene << " " << l.code;
            EXPECT_EQ(words.unit, ware.parameters.words.pick(l.language).unit) << ware.itemScene << " " << l.code;
        }
        EXPECT_EQ(back.backgroundImage, ware.parameters.backgroundImage) << ware.itemScene;
        EXPECT_EQ(back.nextScreenName, "shopMenu") << ware.itemScene;
    }
}

// Fractions are cut, 12.7 to 12, and numeric text is read, "30" as 30. Absent, negative and NaN
// values give 0, and 1e300 stops at largestExactCount. The limits matter because converting a
// double outside the range of std::uint64_t is undefined behaviour.
TEST(PurchaseParameters, APriceReadsAsAWholeNumberOfAtLeastZero) {
    const std::pair<engine::Value, std::uint64_t> cases[] = {
        {engine::Value(), 0},     {engine::Value(-5), 0},   {engine::Value(12.7), 12},
        {engine::Value(NAN), 0},  {engine::Value("30"), 30}, {engine::Value(1e300), quill::largestExactCount},
    };
    for (const auto& [stored, price] : cases) {
        engine::Store store;
        store.set("itemPrice", stored);
        EXPECT_EQ(quill::readPurchaseParameters(store).itemPrice, price) << stored.number();
    }
}

}  // namespace
