#pragma once
// Chance on the road: the event draw of a tick, curses, robberies, ruts and the
// goblin attack, and the curse step that ends a tick off the road.
#include "journey/journey.h"

namespace quill {

// One draw from 1 to 10000: 1-49 curse, 50-99 robbery, 100-199 rut (off the
// road only), 200-209 goblin attack, the rest nothing.
void randomEvents(Journey& j);
void curseEvent(Journey& j);
void robberyEvent(Journey& j);
void getStuckInRut(Journey& j);
// `attackedByAngryGoblynEvent`: the game's own spelling, kept, as in the flag it sets.
void attackedByAngryGoblynEvent(Journey& j);
// Cursed living heroines lose 1 HP, from heroine 5 down to 1.
void curseStep(Journey& j);

}  // namespace quill
