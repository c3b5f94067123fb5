#pragma once
// "sotryOrSkipStory" (the name is spelt so on purpose: other screens go to it by
// this name). Story mode opens the prologue, skipping it opens the journey. The
// level editor's entry is created hidden and never shown.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

class StoryChoiceScene : public engine::Scene {
public:
    explicit StoryChoiceScene(GameContext& game) : m_game(game) {}
    void onShowDid() override;

private:
    GameContext& m_game;
};

}  // namespace quill
