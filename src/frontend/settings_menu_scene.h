#pragma once
// "SettingsMenu": the speed factor, "1" for fast and "2" for slow. It does not
// show which speed is set.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

class SettingsMenuScene : public engine::Scene {
public:
    explicit SettingsMenuScene(GameContext& game) : m_game(game) {}
    void onShowDid() override;

private:
    GameContext& m_game;
};

}  // namespace quill
