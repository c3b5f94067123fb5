#include "input/touch_reach.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"

namespace engine {

namespace {

void collect(const Group& g, bool wantTouch, bool wantTap, std::vector<DisplayObject*>& out) {
    if (!g.visible() || g.alpha() <= 0) return;
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* o = it->get();
        if (!o->visible() || o->alpha() <= 0) continue;
        if (o->type() == ObjectType::group) collect(static_cast<const Group&>(*o), wantTouch, wantTap, out);
        if ((wantTouch && o->answersTouches()) || (wantTap && o->answersTaps())) out.push_back(o);
    }
}

// Moves [low, high] inside [0, size] when it sticks out on one side only.
void keepInside(float& low, float& high, float size) {
    if (low < 0 && high < size) {
        high = std::min(size, high - low);
        low = 0;
    } else if (high > size && low > 0) {
        low = std::max(0.0f, low - (high - size));
        high = size;
    }
}

// The bounds grown to at least `reach` in each dimension, about the same centre,
// but moved off the edge of the picture, where no finger lands: a control in a
// corner grows inwards.
Bounds grown(Bounds b, float reach) {
    const float dx = std::max(0.0f, reach - b.width()) / 2, dy = std::max(0.0f, reach - b.height()) / 2;
    Bounds g{b.left - dx, b.top - dy, b.right + dx, b.bottom + dy};
    if (dx > 0) keepInside(g.left, g.right, contentWidth);
    if (dy > 0) keepInside(g.top, g.bottom, contentHeight);
    return g;
}

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

float distance(const Bounds& b, float x, float y) {
    const float dx = std::max({b.left - x, 0.0f, x - b.right}), dy = std::max({b.top - y, 0.0f, y - b.bottom});
    return std::hypot(dx, dy);
}

}  // namespace

Bounds reachBounds(const DisplayObject& o, float reach) { return grown(o.contentBounds(), reach); }

std::vector<DisplayObject*> hitCandidates(const Group& root, bool wantTouch, bool wantTap) {
    std::vector<DisplayObject*> out;
    collect(root, wantTouch, wantTap, out);
    return out;
}

std::vector<DisplayObject*> exactHits(const std::vector<DisplayObject*>& candidates, float x, float y) {
    std::vector<DisplayObject*> out;
    for (DisplayObject* o : candidates)
        if (o->contentBounds().contains(x, y)) out.push_back(o);
    return out;
}

DisplayObject* reachedControl(const std::vector<DisplayObject*>& candidates, float x, float y, float reach) {
    // The topmost control under the point bounds the search: only controls above
    // it that it holds wholly (it is their backdrop) may reach over it.
    std::size_t backdrop = candidates.size();
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i]->contentBounds().contains(x, y)) {
            backdrop = i;
            break;
        }
    const bool hasBackdrop = backdrop < candidates.size();
    const Bounds backdropBounds = hasBackdrop ? candidates[backdrop]->contentBounds() : Bounds{};
    DisplayObject* best = nullptr;
    float bestDistance = 0;
    for (std::size_t i = 0; i < backdrop; ++i) {
        const Bounds b = candidates[i]->contentBounds();
        if (!grown(b, reach).contains(x, y)) continue;
        if (hasBackdrop && !holds(backdropBounds, b)) continue;
        const float d = distance(b, x, y);
        if (!best || d < bestDistance) {  // ties go to the topmost
            best = candidates[i];
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace engine
