#pragma once
// What the party does while the caravan stands still: camping, taming, lifting
// curses, the two potions and going hunting; and the status report.
#include <string>

#include "journey/journey.h"

namespace quill {

inline constexpr double restingSpellCost = 30;

// `campOverNighht`: the game's own spelling, kept.
void campOverNighht(Journey& j);
void tameAUnicorn(Journey& j);
void unCurseTeam(Journey& j);
void useHPpotionOnAll(Journey& j);
void useMPpotionOnAll(Journey& j);
void goHuntingThornhop(Journey& j);

void healCharacterHPByIndex(engine::Store& store, int i);
void restoreCharacterMPByIndex(engine::Store& store, int i);
// Draws 1 to 100; at 30 or less a living cursed heroine i is healed and named in text.
// `healCusedCharacterByIndex`: the game's own spelling (cursed), kept.
std::string healCusedCharacterByIndex(Journey& j, int i, std::string text);

// The resting menu's six actions, bound to j.
RestingActions restingActionsFor(Journey& j);

}  // namespace quill
