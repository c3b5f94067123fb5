#include "journey/game_loop.h"

#include "journey/random_events.h"
#include "journey/terrain_scan.h"

namespace quill {

void gameloop(Journey& j) {
    if (j.game.gamePaused || j.game.gameover) return;
    if (!j.messageWaiting()) {
        randomEvents(j);
        if (j.handedOver()) return;
    }
    // The stored record is the authority on position and heading; the display follows.
    // Moving from the stored numbers keeps the path exact over a long journey.
    CaravanPose from = j.pose();
    if (std::optional<CaravanPose> stored = j.storedCaravan()) {
        from = *stored;
        j.caravan.updateCaravanCoordinates(float(from.x), float(from.y));
        j.caravan.setArrowRotation(float(from.rotation));
        j.caravan.setRotationOfCaravan(float(from.rotation));
    }
    const CaravanPose moved = moveAlongHeading(from, j.pace());
    j.caravan.updateCaravanCoordinates(float(moved.x), float(moved.y));
    j.storeCaravan(moved);
    if (terrainScan(j, moved)) return;
    curseStep(j);
}

}  // namespace quill
