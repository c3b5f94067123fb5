/*
 * Tests contact between rectangles centred on their positions. Display objects are turned into
 * content-coordinate bounds and go through rectsOverlap, while caravanTouchesBox compares centre
 * distances directly and needs no display.
 */
#include "journey/box_contact.h"

namespace quill {

bool rectsOverlap(const engine::Bounds& a, const engine::Bounds& b) {
    return b.left < a.right && a.left < b.right && b.top < a.bottom && a.top < b.bottom;
}

engine::Bounds centredRect(double cx, double cy, double w, double h) {
    return {float(cx - w / 2), float(cy - h / 2), float(cx + w / 2), float(cy + h / 2)};
}

namespace {
// Uses the content position so that objects in different groups compare in one coordinate space.
engine::Bounds ownRect(const engine::DisplayObject& o) {
    float x = 0, y = 0;
    o.contentPosition(x, y);
    return centredRect(x, y, o.width(), o.height());
}
}  // namespace

bool detectCollision3(const engine::DisplayObject& a, const engine::DisplayObject& b) {
    return rectsOverlap(ownRect(a), ownRect(b));
}

bool detectCollision4(const engine::DisplayObject& pos, const engine::DisplayObject& sizeFrom,
                      const engine::DisplayObject& b) {
    float x = 0, y = 0;
    pos.contentPosition(x, y);
    return rectsOverlap(centredRect(x, y, sizeFrom.width(), sizeFrom.height()), ownRect(b));
}

bool caravanTouchesBox(double caravanX, double caravanY, double boxX, double boxY, double boxSize) {
    // Half of both sides added: a box of 40 gives (10 + 40) / 2 = 25, so 24.9 touches and 25 does
    // not.
    const double reach = (probeSize + boxSize) / 2;
    const double dx = caravanX - boxX, dy = caravanY - boxY;
    return dx < reach && -dx < reach && dy < reach && -dy < reach;
}

}  // namespace quill
