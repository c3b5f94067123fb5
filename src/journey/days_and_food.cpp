#include "journey/days_and_food.h"

#include "game/store_keys.h"

namespace quill {

bool dayPassed(Journey& j) {
    if (j.travel.passDay(j.store)) {
        j.showMessageThenGameOver(j.text("You have starved to death.^^^        GAME OVER", "餓死した。^^^        GAME OVER",
                                         "Has muerto de hambre.^^^        GAME OVER"),
                                  Journey::BehindMessage::journeyHidden);
        return true;
    }
    j.showDays();
    return false;
}

void onDayTimer(Journey& j) {
    if (j.game.gamePaused()) return;
    dayPassed(j);
}

void unicornsFaster(Journey& j) {
    j.setPace(j.pace() + paceStep);
    j.hideRestingMenu();  // also one held off the screen by a waiting message
}

void unicornsSlower(Journey& j) {
    if (j.pace() > 0) j.setPace(j.pace() - paceStep);
    // Over a message the menu waits: the message's answer brings it back at pace 0.
    if (j.pace() <= 0 && j.acceptsControl()) j.showRestingMenu();
}

void onJourneyFrame(Journey& j, double nowMs) {
    if (j.speedFactor() == 2) {
        // The Slow setting handles every other frame; the skipped one's time is
        // charged with the next.
        if (!j.store.get(keys::skipFrame).isTrue()) {
            j.store.set(keys::skipFrame, true);
            return;
        }
        j.store.set(keys::skipFrame, false);
    }
    if (j.game.gamePaused()) {
        j.travel.skipFrame(nowMs);
        return;
    }
    const engine::Value countValue = j.store.get(keys::NumberOfUnicorns);
    if (countValue.number() <= 0 && !countValue.isAbsent()) j.setPace(0);
    const double dt = j.travel.secondsSinceLastFrame(nowMs);
    double count = countValue.number(double(j.team.list()->size()));
    const int deaths = j.team.tire(j.pace(), count, dt);
    for (int i = 0; i < deaths; ++i)
        j.pauseAndShowQuickMessage(j.text("your unicorns have died!", "ユニコーンが死んだ！", "tus unicornios han muerto!"));
    if (deaths > 0) j.store.set(keys::NumberOfUnicorns, count);
}

}  // namespace quill
