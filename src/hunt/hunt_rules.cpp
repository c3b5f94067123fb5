/*
 * Turns speed, boxes, directions, MP and creature types into the numbers and verdicts a hunt runs
 * on, with no state kept between calls, so they may come in any order.
 */
#include "hunt/hunt_rules.h"

#include "display/stage.h"

namespace quill {

HuntDurations huntDurations(double factor) {
    // The values follow the field order of HuntDurations; at factor 2 the fireball flies 500 +
    // 30000 = 30500 ms.
    return {timeForMoveInMilliseconds * factor, repeatMs * factor, creatureTickMs * factor,
            fireballFixedMs + fireballScaledMs * factor, freezeFadeMs * factor, lossDelayMs * factor};
}

double huntSpeedFactor(double stored) { return stored == 2 ? 2 : 1; }

bool detectCollision(float left1, float top1, float w1, float h1, float left2, float top2, float w2, float h2) {
    const bool overlapX = left1 < left2 + w2 && left2 < left1 + w1;
    const bool overlapY = top1 < top2 + h2 && top2 < top1 + h1;
    return overlapX && overlapY;
}

bool boxesTouch(const HuntBox& a, const HuntBox& b) {
    return detectCollision(a.left(), a.top(), a.w, a.h, b.left(), b.top(), b.w, b.h);
}

std::optional<Step> stepFor(const std::string& direction) {
    if (direction == "left") return Step{-moveSpeed, 0};
    if (direction == "right") return Step{moveSpeed, 0};
    if (direction == "up") return Step{0, -moveSpeed};
    if (direction == "down") return Step{0, moveSpeed};
    return std::nullopt;
}

bool reachesPastContent(const HuntBox& box, Step step) {
    const float left = box.left() + step.dx, top = box.top() + step.dy;
    // Landing flush with an edge is still inside; a box 64 wide centred at x 64 and stepping left
    // gets a left edge of -32, which is past it.
    return left < 0 || top < 0 || left + box.w > engine::contentWidth || top + box.h > engine::contentHeight;
}

double huntPrice(double mp) {
    // The highest tier is tested first, or 30 MP would already match the 10 tier; 25 gives 20.
    if (mp >= 30) return 30;
    if (mp >= 20) return 20;
    if (mp >= 10) return 10;
    return 0;
}

double catchKg(const std::vector<std::string>& creatureTypes) {
    double kg = 0;
    for (const std::string& t : creatureTypes)
        if (t == "Slime") kg += foodPerSlime;
    return kg;
}

}  // namespace quill
