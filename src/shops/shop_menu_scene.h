#pragma once
// "shopMenu", the one shop of every town: the gold and stock, the church, the
// four wares and "Leave Town". It keeps nothing of its own: every showing is
// built from the game variables as they stand.
#include <array>

#include "game/game_context.h"
#include "engine.h"
#include "shops/shop_menu_texts.h"

namespace quill {

// Label heights, top to bottom, in content units; all centred across the screen.
inline constexpr std::array<float, shopMenuLabelCount> shopMenuLabelY = {175, 275, 375, 450, 525, 600, 675, 775};
inline constexpr engine::Color shopLabelBlue{0.55f, 0.8f, 1, 1};   // the labels that answer a tap
inline constexpr engine::Color churchGreen{0.3f, 0.9f, 0.35f, 1};  // the church once it has helped

class ShopMenuScene : public engine::Scene {
public:
    explicit ShopMenuScene(GameContext& game) : m_game(game) {}

    void onShowDid() override;
    void onDestroy() override { m_churchLabel = nullptr; }

    // The tap actions under their given names.
    void gotoPurchaseFood();
    void gotoPurchaseMPPotions();
    void gotoPurchaseHPPotions();
    void gotoUnicornStableGeneral();
    void returnToMainGameScreen();
    void visitChurch();

private:
    GameContext& m_game;
    engine::TextLabel* m_churchLabel = nullptr;  // in this showing's view; null between showings
};

}  // namespace quill
