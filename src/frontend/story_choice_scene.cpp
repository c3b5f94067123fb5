/*
 * Refreshes the menu language, then lays out buttons that each just change scene; nothing is
 * written to the store, so the resources set by the difficulty screen pass through untouched.
 */
#include "frontend/story_choice_scene.h"

#include "game/i18n_dict.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"

namespace quill {

void StoryChoiceScene::onShowDid() {
    takeMenuLanguage(m_game);
    engine::Group& v = view();
    const float cx = engine::contentCentreX;
    // A reference to the engine's own member, so the handlers can hold it after this function
    // returns.
    auto& scenes = m_game.engine.scenes;
    drawBackground(m_game, v, introBackground, 1400, 800);
    drawFramedPanel(m_game, v, 1400, 750);
    addLabel(m_game, v, label(m_game.translate, "choose"), cx, 260, 75);
    addButton(m_game, v, label(m_game.translate, "Story Mode"), cx, 420, 40,
              [&scenes] { scenes.gotoScene(sceneNames::tavern); });
    addButton(m_game, v, label(m_game.translate, "Skip Story"), cx, 520, 40,
              [&scenes] { scenes.gotoScene(sceneNames::mainGameScreen); });
    engine::TextLabel* editor =
        addButton(m_game, v, "Level editor", cx, 620, 40, [&scenes] { scenes.gotoScene(sceneNames::levelEditor); });
    editor->setVisible(false);  // kept from players: hidden objects take no taps
    // The key is the full English sentence, so a missing table still shows readable text.
    addLabel(m_game, v, label(m_game.translate, "We would like you to see the story at least once."), cx, 760, 55,
             engine::colors::yellow);
}

}  // namespace quill
