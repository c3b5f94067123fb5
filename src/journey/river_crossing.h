#pragma once
// Crossing a river (by heroine 3's teleport spell or by brute force) and
// drowning at sea. The terrain rule has already stopped the caravan; a failed
// attempt leaves it in the river, so the next tick tries again with the party as
// it is then.
#include <string>

#include "journey/journey.h"

namespace quill {

inline constexpr double teleportSpellCost = 50;

// exit: the label of the landing box ("elf_t1" for the first river, "river2_exit").
// `crossRiverAlgorythm`: the game's own spelling, kept.
void crossRiverAlgorythm(Journey& j, const std::string& exit);
void riverCrossed(Journey& j, const std::string& exit);
void drownedInRiver(Journey& j);
void drownedInSea(Journey& j);

}  // namespace quill
