#pragma once
// "chooseDifficulty": sets the party's starting resources, then the story choice.
#include "game/game_context.h"
#include "engine.h"

namespace quill {

struct Difficulty {
    const char* key;  // dictionary key of the button
    const char* difficulty;
    int gold, HPpotions, MPpotions, NumberOfUnicorns, KGofFood;
};

// Easy, Normal, Hard, top to bottom.
const Difficulty* difficulties();
inline constexpr int difficultyCount = 3;

// Stores the six game variables of one difficulty.
void applyDifficulty(engine::Store& store, const Difficulty& d);

class ChooseDifficultyScene : public engine::Scene {
public:
    explicit ChooseDifficultyScene(GameContext& game) : m_game(game) {}
    void onShowDid() override;

private:
    GameContext& m_game;
};

}  // namespace quill
