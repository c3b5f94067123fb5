#pragma once
// "thornhop": the hunting board. Each entry builds a new hunt from scratch (the
// scene is recycled when left); the hunt comes back to "mainGameScreen" or ends
// the game at "GameOver".
#include <memory>

#include "game/game_context.h"
#include "hunt/hunt.h"

namespace quill {

class ThornhopScene : public engine::Scene {
public:
    explicit ThornhopScene(GameContext& game) : m_game(game) {}

    void onShowDid() override;
    void onDestroy() override;

    // The hunt being shown, or null (for tests).
    Hunt* hunt() const { return m_hunt.get(); }

private:
    GameContext& m_game;
    std::unique_ptr<Hunt> m_hunt;
};

}  // namespace quill
