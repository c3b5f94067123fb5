#pragma once
// The party: five heroine records in the store's `characters`, always in the
// same order; rules address heroines by position 1 to 5. Records are changed in
// place, so every later reader of `characters` sees the change.
#include <string>

#include "engine.h"

namespace quill {

inline constexpr int partySize = 5;
// Heroine 2 tames, 3 crosses rivers, 4 is the battle's priestess, 5 lifts curses.
inline constexpr int tamer = 2, riverCrosser = 3, priestess = 4, uncurser = 5;

// Five fresh heroines named from MCname and adventurer1..4.
engine::ListPtr buildParty(const engine::Store& store);

// Heroine i (1-based) of the stored party, or an empty record when the party
// lacks her (so a broken store reads as a dead nobody rather than a crash).
engine::RecordPtr heroine(engine::Store& store, int i);

std::string heroineName(const engine::RecordPtr& h);
bool isAlive(const engine::RecordPtr& h);
bool isCursed(const engine::RecordPtr& h);
double heroineHP(const engine::RecordPtr& h);
double heroineMP(const engine::RecordPtr& h);

}  // namespace quill
