/*
 * Stores the chosen speed factor as text and returns to the language menu; the labels are fixed
 * strings that already hold all three languages.
 */
#include "frontend/settings_menu_scene.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"

namespace quill {

void SettingsMenuScene::onShowDid() {
    engine::Group& v = view();
    const float cx = engine::contentCentreX;
    drawBackground(m_game, v, introBackground, 1400, 800);
    drawFramedPanel(m_game, v, 900, 750);
    addLabel(m_game, v, "Settings", cx, 230, 75);
    addLabel(m_game, v, "設定", cx, 320, 75);
    addLabel(m_game, v, "Configuracion", cx, 410, 75);
    auto setSpeed = [this](const char* value) {
        m_game.store().set(keys::speed, value);
        m_game.engine.scenes.gotoScene(sceneNames::menu);
    };
    // setSpeed is captured by value, since the local lambda is gone by the time a tap comes.
    addButton(m_game, v, "Fast、早い, Rapido", cx, 580, 44, [setSpeed] { setSpeed("1"); });
    addButton(m_game, v, "Slow、遅い, Despacio", cx, 680, 44, [setSpeed] { setSpeed("2"); });
    // Goes back without touching the stored speed.
    addButton(m_game, v, "<<", 120, 80, 44, [this] { m_game.engine.scenes.gotoScene(sceneNames::menu); });
}

}  // namespace quill
