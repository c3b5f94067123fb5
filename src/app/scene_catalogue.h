#pragma once
#include "game/game_context.h"

namespace quill {

// Registers every scene of the game under its name.
void registerScenes(GameContext& game);

}  // namespace quill
