/*
 * Shows its headings in three languages at once, so it needs no current language and never calls
 * takeMenuLanguage. The language buttons all end in gotoGame, which records the choice and opens
 * the difficulty screen; progress is cleared there, once a difficulty is picked.
 */
#include "frontend/language_menu_scene.h"

#include "game/i18n_dict.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"

namespace quill {

namespace {
constexpr float cx = engine::contentCentreX;
}

void LanguageMenuScene::onShowDid() {
    engine::Group& v = view();
    drawBackground(m_game, v, introBackground, 1400, 800);
    drawFramedPanel(m_game, v, 900, 750);
    addLabel(m_game, v, "Player's language", cx, 190, 40);
    addLabel(m_game, v, "プレイヤー言語", cx, 240, 40);
    addLabel(m_game, v, "Idioma del Jugador", cx, 290, 40);
    addLabel(m_game, v, "Quillmarsh", cx, engine::contentCentreY - 150, 50);
    // Each entry shows its own language's name, whatever language was chosen before.
    auto name = [](Language language) { return label(i18n_setlang(language), "Language"); };
    // The captions come from the "Language" row: "English", "日本語" and "Español".
    addButton(m_game, v, name(Language::english), cx, 470, 44, [this] { gotoGameEnglish(); });
    addButton(m_game, v, name(Language::japanese), cx, 550, 44, [this] { gotoGameJapanese(); });
    addButton(m_game, v, name(Language::spanish), cx, 630, 44, [this] { gotoGameSpanish(); });
    addButton(m_game, v, "Settings, 設定, Opciones", cx, 760, 44,
              [this] { m_game.engine.scenes.gotoScene(sceneNames::SettingsMenu); });
}

void LanguageMenuScene::gotoGame(Language language) {
    // Set before the scene change, because the difficulty screen reads it when shown. The stored
    // value is the full name, such as "Japanese", not the code "JP".
    m_game.store().set(keys::language, storedName(language));
    m_game.engine.scenes.gotoScene(sceneNames::chooseDifficulty, 400);
}

}  // namespace quill
