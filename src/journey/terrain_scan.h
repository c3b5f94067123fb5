#pragma once
// The terrain scan of a game-loop tick: the boxes in list order, the first one
// that applies decides. `onRoad` is cleared first and set by road and tundra boxes.
#include <string>

#include "journey/journey.h"

namespace quill {

inline constexpr int tundraDeadlineDays = 15;

// What a box's colour and label make of it when the caravan touches it.
enum class TerrainRule {
    none, mistralsEnd, elvenTown1, northernTundra, elvenTown2, goblinTown, elvenTown3, mainEnding,
    alternateEnding, mountain1, mountain2, mountain3, teleporter, treasure, cliff, road, river1, river2, sea
};

TerrainRule terrainRuleFor(const std::string& color, const std::string& label);

// True when a box applied (the tick then ends without the curse step).
bool terrainScan(Journey& j);

}  // namespace quill
