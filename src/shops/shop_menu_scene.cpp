/*
 * Builds the shop menu afresh at each showing from the stock in the store, then turns taps into
 * scene changes or a church visit. onShowDid lays out the texts by row and binds a member function
 * to each tappable row. The purchase actions take their target scene from the wares table, and
 * visitChurch works on the label that onShowDid kept.
 */
#include "shops/shop_menu_scene.h"

#include "game/i18n_dict.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "shops/church.h"
#include "shops/wares.h"

namespace quill {

namespace {
// A row number indexes both shopMenuTexts and shopMenuLabelY, so the order here must match both:
// foodRow is 3, which gives the food text at height 450.
enum Row { title, goldRow, church, foodRow, mpRow, hpRow, unicornRow, leave };
}  // namespace

void ShopMenuScene::onShowDid() {
    engine::Group& v = view();
    drawBackground(m_game, v, "backgrounds/human-shop.png", 1400, 800);
    drawFramedPanel(m_game, v, 900, 750);
    takeMenuLanguage(m_game);
    const auto texts = shopMenuTexts(m_game.translate, readShopStock(m_game.store()));
    const float x = engine::contentCentreX;
    auto y = [](Row r) { return shopMenuLabelY[r]; };
    auto button = [&](Row r, void (ShopMenuScene::*action)()) {
        // The tap handler copies this and action, so it needs none of the locals, which are gone
        // by the time of a tap.
        return addButton(m_game, v, texts[r], x, y(r), 40, [this, action] { (this->*action)(); }, shopLabelBlue);
    };
    addLabel(m_game, v, texts[title], x, y(title), 50);
    addLabel(m_game, v, texts[goldRow], x, y(goldRow), 40);
    m_churchLabel = button(church, &ShopMenuScene::visitChurch);
    button(foodRow, &ShopMenuScene::gotoPurchaseFood);
    button(mpRow, &ShopMenuScene::gotoPurchaseMPPotions);
    button(hpRow, &ShopMenuScene::gotoPurchaseHPPotions);
    button(unicornRow, &ShopMenuScene::gotoUnicornStableGeneral);
    button(leave, &ShopMenuScene::returnToMainGameScreen);
}

void ShopMenuScene::gotoPurchaseFood() { m_game.engine.scenes.gotoScene(wareAt(WareIndex::food).itemScene); }
void ShopMenuScene::gotoPurchaseMPPotions() { m_game.engine.scenes.gotoScene(wareAt(WareIndex::mpPotions).itemScene); }
void ShopMenuScene::gotoPurchaseHPPotions() { m_game.engine.scenes.gotoScene(wareAt(WareIndex::hpPotions).itemScene); }
void ShopMenuScene::gotoUnicornStableGeneral() {
    m_game.engine.scenes.gotoScene(wareAt(WareIndex::unicorns).itemScene);
}
void ShopMenuScene::returnToMainGameScreen() { m_game.engine.scenes.gotoScene(sceneNames::mainGameScreen); }

void ShopMenuScene::visitChurch() {
    if (!m_churchLabel) return;  // only a shown menu has a church to visit
    // The message follows the stored language, not the m_game.translate table that the other
    // labels use.
    m_churchLabel->setText(churchMessage(m_game.store().get(keys::language).text()));
    m_churchLabel->setColor(churchGreen);
    visitChurchOn(m_game.store());
}

}  // namespace quill
