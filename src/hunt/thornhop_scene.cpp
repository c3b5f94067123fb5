/*
 * Builds a new hunt on each showing and frees it on destruction.
 */
#include "hunt/thornhop_scene.h"

namespace quill {

void ThornhopScene::onShowDid() {
    m_hunt = std::make_unique<Hunt>(m_game, view());
    m_hunt->setUp();
}

void ThornhopScene::onDestroy() { m_hunt.reset(); }

}  // namespace quill
