/*
 * Arms a one-shot 5000 ms timer each time it is shown, tied to the view's lifetime, and gotoMenu
 * cancels that timer before it changes scene.
 */
#include "frontend/title_scene.h"

#include "game/scene_names.h"
#include "ui/menu_widgets.h"

namespace quill {

void TitleScene::onShowDid() {
    startTheme(m_game, "audio/QuillmarshOpening.mp3");
    drawBackground(m_game, view(), introBackground, 1400, 800);
    addLabel(m_game, view(), "Quillmarsh", engine::contentCentreX, engine::contentCentreY, 130, engine::colors::black);
    m_timer = m_game.engine.timers.after(5000, [this] { gotoMenu(); }, viewLifetime());
}

void TitleScene::gotoMenu() {
    m_timer.cancel();
    m_game.engine.scenes.gotoScene(sceneNames::menu, 400);
}

}  // namespace quill
