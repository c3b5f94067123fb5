/*
 * Stores the ware's parameters before changing scene, because the purchase scene reads them from
 * the store when shown.
 */
#include "shops/item_scene.h"

#include "game/scene_names.h"

namespace quill {

void ItemScene::gotoShop() {
    storePurchaseParameters(m_game.store(), wareAt(m_ware).parameters);
    m_game.engine.scenes.gotoScene(sceneNames::buyStoreItemGeneral);
}

}  // namespace quill
