#pragma once
// "menu": the language menu. Each language starts a new game at the difficulty
// screen; the settings button opens "SettingsMenu".
#include <string>

#include "game/game_context.h"
#include "game/language.h"
#include "engine.h"

namespace quill {

class LanguageMenuScene : public engine::Scene {
public:
    explicit LanguageMenuScene(GameContext& game) : m_game(game) {}
    void onShowDid() override;

private:
    void gotoGame(Language language);
    void gotoGameEnglish() { gotoGame(Language::english); }
    void gotoGameJapanese() { gotoGame(Language::japanese); }
    void gotoGameSpanish() { gotoGame(Language::spanish); }
    GameContext& m_game;
};

}  // namespace quill
