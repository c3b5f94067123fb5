/*
 * Draws at most one chance event per call and carries it out on the store's party and stocks. A
 * curse or a robbery that finds nothing to change ends without a message. curseStep stands apart
 * from the draw: it wears down the heroines whom an earlier curse has marked.
 */
#include "journey/random_events.h"

#include "game/store_keys.h"
#include "journey/arrivals.h"
#include "journey/days_and_food.h"
#include "journey/party.h"
#include "journey/robbery_rules.h"

namespace quill {

void randomEvents(Journey& j) {
    // Without the checked draw, an event that finds nothing to do leaves the caravan moving.
    const auto pause = [&j] {
        if (j.policy.travel.checkedEvents) j.setGamePausedState(true);
    };
    // The bounds are cumulative, so an event's chance is the width of its band: 49 in 10000 for
    // the curse, 50 for the robbery, 100 for the rut and 10 for the goblins. Moving one bound also
    // changes the band after it.
    const int r = j.engine.random.random(1, 10000);
    if (r <= 49) {
        pause();
        curseEvent(j);
    } else if (r <= 99) {
        pause();
        robberyEvent(j);
    } else if (r <= 199) {
        // On the road this draw ends before the pause, so the caravan keeps moving.
        if (j.travel.onRoad()) return;
        pause();
        getStuckInRut(j);
    } else if (r <= 209) {
        pause();
        attackedByAngryGoblynEvent(j);
    }
}

void curseEvent(Journey& j) {
    engine::RecordPtr h = heroine(j.store, j.engine.random.random(1, partySize));
    if (isCursed(h)) return;
    (*h)["isCursed"] = true;
    const std::string name = heroineName(h);
    j.pauseAndShowQuickMessage(j.text(name + " has been cursed!", name + "が呪われた！", name + " ha sido maldicha!"));
}

namespace {
// Gold, HP or MP potions, and any amount up to the whole stock.
void wholeStockRobbery(Journey& j) {
    // Drawing from 1 to 3 leaves out the table's fourth kind, so the order of robberyKinds decides
    // what cannot be taken.
    const RobberyKind& kind = robberyKinds()[std::size_t(j.engine.random.random(1, 3) - 1)];
    const double n = j.store.get(kind.key).number();
    if (n <= 0) return;
    const int k = j.engine.random.random(1, wholeStockCeiling(n));
    j.store.set(kind.key, n - k);
    j.pauseAndShowQuickMessage(robberyMessage(kind, k, j.language()));
}
}  // namespace

void robberyEvent(Journey& j) {
    if (j.policy.travel.wholeStockRobbery) return wholeStockRobbery(j);
    const RobberyKind& kind = robberyKinds()[std::size_t(j.engine.random.random(1, 4) - 1)];
    const double n = j.store.get(kind.key).number();
    // An empty stock ends the robbery before the amount is drawn, so the upper bound is never
    // worked out from zero or less.
    if (n <= 0) return;
    const int k = j.engine.random.random(1, robberyCeiling(n));
    j.store.set(kind.key, n - k);
    j.pauseAndShowQuickMessage(robberyMessage(kind, k, j.language()));
}

void getStuckInRut(Journey& j) {
    if (dayPassed(j)) return;
    j.pauseAndShowQuickMessage(j.text("The caravan got stuck in a rut, it took a day to take it out!",
                                      "穴に馬車がハマった、出すの一日掛かった！",
                                      "La caravana se atoro en un hoyo, tardaste un dia en sacarla!"));
}

void attackedByAngryGoblynEvent(Journey& j) {
    static const char* pictures[] = {"backgrounds/Angry-Goblin1.png", "backgrounds/Angry-Goblin2.png",
                                     "backgrounds/Angry-Goblin3.png"};
    j.store.set(keys::backgroundImage, pictures[j.engine.random.random(1, 3) - 1]);
    enterLandmark(j, keys::enteredattackedByAngryGoblynEvent);
}

void curseStep(Journey& j) {
    for (int i = partySize; i >= 1; --i) {
        engine::RecordPtr h = heroine(j.store, i);
        if (!isAlive(h) || !isCursed(h)) continue;
        const double hp = heroineHP(h) - 1;
        (*h)["HP"] = hp;
        // HP 2 falls to 1 and she lives; HP 1 falls to 0 and she dies in this step. The dead are
        // skipped above, so her death is told once.
        if (hp > 0) continue;
        const std::string name = heroineName(h);
        j.pauseAndShowQuickMessage(j.text(name + " has died from the curse!", name + "が呪いによって死んだ！",
                                          name + " ha muerto de la maldición!"));
        (*h)["isAlive"] = false;
    }
}

}  // namespace quill
