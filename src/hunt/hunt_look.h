#pragma once
// How the board and the life bar look: colours and outlines only, no rules.
#include "display/stage.h"

namespace quill {

// The 26 x 15 brown squares, centred on (64 i, 64 j).
void drawBoardSquares(engine::Stage& stage, engine::Group& parent);
// Red under blue, both anchored at their left edge.
void styleLifeBar(engine::Rect& red, engine::Rect& blue);

}  // namespace quill
