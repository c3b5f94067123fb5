#include "journey/arrivals.h"

#include "core/value.h"
#include "game/scene_names.h"
#include "game/store_keys.h"

namespace quill {

void playTown(Journey& j) { j.engine.audio.playTheme("audio/town.mp3"); }

namespace {
// The steps common to towns and landmarks once the guard has let them through.
void leaveForPlace(Journey& j, const std::string& flag, const std::string& scene) {
    j.setGamePausedState(true);
    j.hideEverything();
    j.console.hideTextArea();
    j.console.disableContinueButton();
    j.handOver(flag, scene);
}
}  // namespace

void enterTown(Journey& j, const std::string& flag) {
    if (!j.travel.enterTownOnce()) return;
    if (j.policy.stops.townMusic) playTown(j);
    leaveForPlace(j, flag, j.policy.stops.townScene);
}

void enterLandmark(Journey& j, const std::string& flag) {
    if (!j.travel.enterLandmarkOnce()) return;
    leaveForPlace(j, flag, sceneNames::showLandmark);
}

void gotoLandmark(Journey& j, const std::string& flag, const std::string& picture) {
    j.store.set(keys::backgroundImage, picture);
    enterLandmark(j, flag);
}

void teleportTo(Journey& j, const std::string& label) {
    std::optional<BoxCentre> to = j.boxes.findBox(label);
    if (!to) {
        j.engine.log.line("box is nill");
        j.caravan.updateCaravanCoordinates(float(teleportFallbackX), float(teleportFallbackY));
        j.saveCaravan();
        j.pauseAndShowQuickMessage("Teleport failed: destination not found!");
        return;
    }
    j.placeCaravan(to->x, to->y, teleportGlideMs * j.speedFactor());
}

void teleportSuccess(Journey& j, const std::string& label) {
    // Only the second river's landing clears the spell's message; the first lands
    // on a town, whose own message replaces it.
    if (label == "river2_exit" && j.boxes.findBox(label)) j.console.hideTextArea();
    teleportTo(j, label);
}

// The treasure's message is closed before the glide, not after it: a missing
// exit box puts its own message on the console, and that one must stay readable
// with its Continue (which resumes play, at pace 0 with the resting menu).
void afterTreasuChest1(Journey& j) {
    j.store.set(keys::gold, engine::addedCount(j.store.get(keys::gold).number(), treasureGold));
    j.setPace(0);
    j.console.hideTextArea();
    j.console.disableContinueButton();
    teleportTo(j, "tele1_exit");
}

void fallFromCliffGameOver(Journey& j) {
    j.showMessageThenGameOver(j.text("Your caravan fell from a cliff and you died.^^^        GAME OVER",
                                     "崖から落ちて死んだ。^^^        GAME OVER", j.policy.stops.cliffTextES),
                              Journey::BehindMessage::journeyShown);
}

}  // namespace quill
