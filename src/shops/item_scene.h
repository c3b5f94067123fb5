#pragma once
// The item scenes ("FoodSuppliesShopGeneral", "MPPotionsShopGeneral",
// "HPPotionsShopGeneral", "unicornStableGeneral"): each entry stores its ware's
// purchase parameters and passes on to the purchase scene at once.
#include "game/game_context.h"
#include "engine.h"
#include "shops/wares.h"

namespace quill {

class ItemScene : public engine::Scene {
public:
    ItemScene(GameContext& game, WareIndex ware) : m_game(game), m_ware(ware) {}

    void onShowDid() override { gotoShop(); }
    // Sets all ten parameters, then goes to "buyStoreItemGeneral" without an effect.
    void gotoShop();

private:
    GameContext& m_game;
    WareIndex m_ware;
};

// The four, one class per scene name.
class FoodSuppliesShopGeneral : public ItemScene {
public:
    explicit FoodSuppliesShopGeneral(GameContext& game) : ItemScene(game, WareIndex::food) {}
};
class MPPotionsShopGeneral : public ItemScene {
public:
    explicit MPPotionsShopGeneral(GameContext& game) : ItemScene(game, WareIndex::mpPotions) {}
};
class HPPotionsShopGeneral : public ItemScene {
public:
    explicit HPPotionsShopGeneral(GameContext& game) : ItemScene(game, WareIndex::hpPotions) {}
};
class UnicornStableGeneral : public ItemScene {
public:
    explicit UnicornStableGeneral(GameContext& game) : ItemScene(game, WareIndex::unicorns) {}
};

}  // namespace quill
