#include <gtest/gtest.h>

#include "core/store.h"

namespace {

TEST(StoreTest, RecordsAndListsAreSharedByReference) {
    engine::Store store;
    auto heroine = engine::makeRecord({{"name", "Iris"}, {"HP", 100}});
    store.set("characters", engine::makeList({heroine}));
    // A change through a list read from the store is seen by the next reader.
    store.get("characters").list()->at(0).record()->at("HP") = 99;
    EXPECT_EQ(store.get("characters").list()->at(0).field("HP").number(), 99);
}

TEST(StoreTest, AbsentKeysAndDefaults) {
    engine::Store store;
    EXPECT_TRUE(store.get("never").isAbsent());
    store.setDefault("HPpotions", 0);
    store.set("MPpotions", 7);
    store.setDefault("MPpotions", 0);
    EXPECT_EQ(store.get("HPpotions").number(-1), 0);
    EXPECT_EQ(store.get("MPpotions").number(), 7);
    store.set("arc.x", 450);  // a key with a dot is just a key
    EXPECT_EQ(store.get("arc.x").number(), 450);
    EXPECT_TRUE(store.get("arc").isAbsent());
}

TEST(StoreTest, NumbersSpelledAsTextReadAsNumbers) {
    struct Case {
        engine::Value v;
        double expected;
    } cases[] = {{engine::Value("2"), 2}, {engine::Value(2), 2}, {engine::Value("1"), 1},
                 {engine::Value("fast"), -1}, {engine::Value(""), -1}, {engine::Value(), -1}, {engine::Value(true), -1}};
    for (auto& c : cases) EXPECT_EQ(c.v.number(-1), c.expected);
}

}  // namespace
