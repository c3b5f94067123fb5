#pragma once
// "title": the theme, the background and the game's name; gives way to the
// language menu after 5000 ms with a fade. It has no controls.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

class TitleScene : public engine::Scene {
public:
    explicit TitleScene(GameContext& game) : m_game(game) {}
    void onShowDid() override;

private:
    void gotoMenu();
    GameContext& m_game;
    engine::Registration m_timer;
};

}  // namespace quill
