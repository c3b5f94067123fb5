#pragma once
// "GameOver": the end of a lost game. "OK" restarts the theme and then, by
// platform, opens the maker's web page (browser) or ends the application.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

class GameOverScene : public engine::Scene {
public:
    explicit GameOverScene(GameContext& game) : m_game(game) {}
    void onCreate() override;

private:
    void ok();
    GameContext& m_game;
};

}  // namespace quill
