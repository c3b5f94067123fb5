#pragma once
// Contact between the caravan's probe and a box: two rectangles centred on their
// positions overlap with strict inequalities on all four sides, so touching edges
// do not count. With the 10 x 10 probe and the 32 x 32 box that is a distance
// below 21 on both axes.
#include "display/display_object.h"

namespace quill {

inline constexpr float probeSize = 10;

// True when a and b overlap strictly.
bool rectsOverlap(const engine::Bounds& a, const engine::Bounds& b);
engine::Bounds centredRect(double cx, double cy, double w, double h);

// detectCollision3: each object by its own size around its content position.
bool detectCollision3(const engine::DisplayObject& a, const engine::DisplayObject& b);
// detectCollision4: the first rectangle centred on pos, sized by sizeFrom.
bool detectCollision4(const engine::DisplayObject& pos, const engine::DisplayObject& sizeFrom,
                      const engine::DisplayObject& b);

// The same test on numbers: the probe centred on the caravan against a box.
bool caravanTouchesBox(double caravanX, double caravanY, double boxX, double boxY, double boxSize);

}  // namespace quill
