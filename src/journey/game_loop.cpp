#include "journey/game_loop.h"

#include "journey/random_events.h"
#include "journey/terrain_scan.h"

namespace quill {

namespace {
// Where the policy asks for it, a change of road state is told, unless a rule
// other than the road's took over the tick (its own message or hand-over wins).
void announceRoadChange(Journey& j, bool wasOnRoad, bool applied) {
    if (!j.policy.travel.roadMessages || j.travel.onRoad() == wasOnRoad || j.handedOver()) return;
    if (applied && !j.travel.onRoad()) return;
    if (j.travel.onRoad())
        j.pauseAndShowQuickMessage(
            j.text("Caravan is on-road now.", "馬車が道に戻った.", "La caravana ha regrresado al camino."));
    else
        j.pauseAndShowQuickMessage(
            j.text("Caravan is off-road now!", "馬車が道を外れた！", "La caravana se ha salido del camino!"));
}
}  // namespace

void gameloop(Journey& j) {
    if (j.game.gamePaused() || j.game.gameover) return;
    if (!j.policy.travel.checkedEvents || !j.messageWaiting()) {
        randomEvents(j);
        if (j.handedOver()) return;
    }
    // The stored record is the authority on position and heading; the display follows.
    // Moving from the stored numbers keeps the path exact over a long journey.
    CaravanPose from = j.pose();
    if (std::optional<CaravanPose> stored = j.storedCaravan()) {
        from = *stored;
        j.caravan.standAt(from);
    }
    const CaravanPose moved = moveAlongHeading(from, j.pace());
    j.caravan.updateCaravanCoordinates(float(moved.x), float(moved.y));
    j.storeCaravan(moved);
    const bool wasOnRoad = j.travel.onRoad();
    const bool applied = terrainScan(j, moved);
    announceRoadChange(j, wasOnRoad, applied);
    if (applied) return;
    curseStep(j);
}

}  // namespace quill
