#pragma once
// Arrivals at the places of the level map: the hand-overs to a town's shop menu
// and to the landmark scene, the teleports, the treasure and the cliff. Each
// hand-over runs once per build of the journey (its guard is never reset).
#include <string>

#include "journey/journey.h"

namespace quill {

inline constexpr double teleportGlideMs = 1500;
inline constexpr double treasureGold = 100000;
inline constexpr double teleportFallbackX = 580, teleportFallbackY = 400;

void playTown(Journey& j);
void enterTown(Journey& j, const std::string& flag);
void enterLandmark(Journey& j, const std::string& flag);
// A landmark, ending or the tundra: its picture in `backgroundImage`, then enterLandmark.
void gotoLandmark(Journey& j, const std::string& flag, const std::string& picture);
void teleportTo(Journey& j, const std::string& label);
void teleportSuccess(Journey& j, const std::string& label);
// `afterTreasuChest1`: the game's own spelling, kept.
void afterTreasuChest1(Journey& j);
void fallFromCliffGameOver(Journey& j);

}  // namespace quill
