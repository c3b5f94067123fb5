#pragma once
// How a fresh build continues: the arrival flags, tested in a fixed order; the
// first one set is cleared and decides. None set means a new journey.
#include <string>

#include "journey/journey.h"

namespace quill {

void returnDispatch(Journey& j);
// True when the return dispatch of this entry goes on to the menu (the return
// from an ending); the store is only read.
bool dispatchLeavesForMenu(const engine::Store& store);
// Puts the caravan back at the place's exit box ("savedPoint": where it stood)
// and takes the days, the arc and the unicorns from the store.
void restoreAfterVisit(Journey& j, const std::string& exit);
void returnFromGoblinBattle(Journey& j);
void startNewJourney(Journey& j);

// The flags and their exits, in dispatch order ("" for the special cases).
struct ArrivalFlag {
    const char* flag;
    const char* exit;
};
const std::vector<ArrivalFlag>& arrivalFlags();

}  // namespace quill
