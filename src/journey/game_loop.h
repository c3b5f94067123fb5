#pragma once
// One tick of the game loop: events, the stored pose, the move, the terrain scan
// and, when no box applied, the curse step. Runs every 1000 ms x speed factor.
#include "journey/journey.h"

namespace quill {

void gameloop(Journey& j);

}  // namespace quill
