#pragma once
// The goblin battle on the stored party: the warrior (heroine 2) and the
// priestess (heroine 4) of `characters` are changed in place, and the results
// the journey reads on its return are written: `warriodGirlDies` (true when the
// warrior lives; the name reads the other way, as the journey expects),
// `warriodGirlMP`, `priestGirlMP`, and `completlyFailed` (only ever set true).
#include <string>

#include "game/language.h"

#include "engine.h"

namespace quill {

// Fights with the game's generator and returns the battle's text to queue.
std::string fightLandmarkBattle(engine::Store& store, engine::Random& random, Language language);

}  // namespace quill
