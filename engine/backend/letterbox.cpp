/*
 * Scales the content area by the tighter of the window's two ratios, and maps positions back by
 * undoing offset and scale. A 1724 x 1200 window gives scale 1 and y = 88.
 */
#include "backend/letterbox.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"

namespace engine {

Letterbox Letterbox::fit(int windowW, int windowH) {
    Letterbox b;
    b.scale = std::min(double(windowW) / contentWidth, double(windowH) / contentHeight);
    // A window side of 0 would give scale 0, by which toContent() would divide.
    if (!(b.scale > 0)) b.scale = 1;
    b.w = std::max(1, std::min(windowW, int(std::lround(contentWidth * b.scale))));
    b.h = std::max(1, std::min(windowH, int(std::lround(contentHeight * b.scale))));
    b.x = (windowW - b.w) / 2;
    b.y = (windowH - b.h) / 2;
    return b;
}

void Letterbox::toContent(float& px, float& py) const {
    px = float((px - x) / scale);
    py = float((py - y) / scale);
}

}  // namespace engine
