#pragma once
// Days, food, the pace buttons and the unicorns' stamina. A day passes every
// minute of play (times the speed factor) and eats 3 kilograms; the stamina is
// charged per handled frame in real seconds.
#include "journey/journey.h"

namespace quill {

// Passes one day; true when the party starved (the game then ends).
bool dayPassed(Journey& j);
// The day timer's tick: a paused game loses that day.
void onDayTimer(Journey& j);
void unicornsFaster(Journey& j);
void unicornsSlower(Journey& j);
// The per-frame handler; nowMs is the clock's time.
void onJourneyFrame(Journey& j, double nowMs);

}  // namespace quill
