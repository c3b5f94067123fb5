/*
 * Moves the caravan on screen and keeps its stored record in step. Steering turns the view and
 * then saves it; a glide moves the view over time, and a save made meanwhile records the
 * destination instead of the point passed.
 */
#include "journey/caravan_placement.h"

#include "game/store_keys.h"

namespace quill {

CaravanPose CaravanPlacement::pose() const { return {m_caravan.x(), m_caravan.y(), m_caravan.heading()}; }

void CaravanPlacement::saveCaravan() {
    CaravanPose p = pose();
    // Only the position is replaced; the rotation stays the arrow's current one, as m_target
    // carries none.
    if (m_glide.active()) {
        p.x = m_target.x;
        p.y = m_target.y;
    }
    storeCaravan(p);
}

void CaravanPlacement::storeCaravan(const CaravanPose& p) {
    m_store.set(keys::caravan, engine::makeRecord({{"x", p.x}, {"y", p.y}, {"rotation", p.rotation}}));
}

std::optional<CaravanPose> CaravanPlacement::storedCaravan() const {
    engine::Value c = m_store.get(keys::caravan);
    if (!c.isRecord()) return std::nullopt;
    return CaravanPose{c.field("x").number(), c.field("y").number(), c.field("rotation").number()};
}

void CaravanPlacement::steer(float heading) {
    m_caravan.setArrowRotation(heading);
    m_caravan.setRotationOfCaravan(heading);
    saveCaravan();
}

void CaravanPlacement::glideTo(double x, double y, double ms, std::function<void()> arrived) {
    m_glide.cancel();  // a load during a glide: the newer placement stands
    m_target = {x, y, 0};
    if (ms <= 0) m_caravan.updateCaravanCoordinates(float(x), float(y));  // no frame shows it elsewhere
    // The tween is made even at 0 ms, so arrived is still handed to it.
    m_glide = m_tweens.to(m_caravan.group(), engine::TweenTarget{float(x), float(y), {}}, ms, std::move(arrived));
}

}  // namespace quill
