/*
 * Offers one button per row of a fixed table. A tap writes that row's resources to the store,
 * clears the journey's progress and moves on to the story choice, in that order, so the next scene
 * starts from finished values.
 */
#include "frontend/choose_difficulty_scene.h"

#include "game/i18n_dict.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "journey/new_game_reset.h"

namespace quill {

const Difficulty* difficulties() {
    // Static, because the button handlers keep references to these rows after onShowDid has
    // returned.
    static const Difficulty table[difficultyCount] = {
        {"Easy", "easy", 10000, 50, 50, 40, 50},
        {"Normal", "normal", 3000, 5, 5, 20, 25},
        {"Hard", "hard", 400, 0, 0, 5, 10},
    };
    return table;
}

void applyDifficulty(engine::Store& store, const Difficulty& d) {
    store.set(keys::difficulty, d.difficulty);
    store.set(keys::gold, d.gold);
    store.set(keys::HPpotions, d.HPpotions);
    store.set(keys::MPpotions, d.MPpotions);
    store.set(keys::NumberOfUnicorns, d.NumberOfUnicorns);
    store.set(keys::KGofFood, d.KGofFood);
    clearJourneyProgress(store);
}

void ChooseDifficultyScene::onShowDid() {
    // Must come before the labels, which read the table it puts in `translate`.
    takeMenuLanguage(m_game);
    engine::Group& v = view();
    const float cx = engine::contentCentreX;
    drawBackground(m_game, v, introBackground, 1400, 800);
    drawFramedPanel(m_game, v, 900, 750);
    addLabel(m_game, v, label(m_game.translate, "Difficulty"), cx, 280, 75);
    // The buttons stand at y = 470, 580 and 690.
    for (int i = 0; i < difficultyCount; ++i) {
        const Difficulty& d = difficulties()[i];
        addButton(m_game, v, label(m_game.translate, d.key), cx, 470 + 110 * i, 40, [this, &d] {
            applyDifficulty(m_game.store(), d);
            m_game.engine.scenes.gotoScene(sceneNames::sotryOrSkipStory);
        });
    }
}

}  // namespace quill
