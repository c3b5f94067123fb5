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

// True when a box applied (the tick then ends without the curse step). `at` is
// the caravan's exact position (the stored record), not the display's float copy,
// so a caravan exactly 21 units from a box with a fractional centre stays clear.
bool terrainScan(Journey& j, const CaravanPose& at);

}  // namespace quill
