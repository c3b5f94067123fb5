/*
 * Decides how the journey continues from the flags other scenes leave in the store, and clears the
 * one it acts on. Ordinary visits go through restoreAfterVisit, which puts the caravan, days, arc
 * and unicorns back; a goblin battle first writes its results into the party and then takes the
 * same path. The tundra, a lost battle and the endings leave the journey instead. With no flag
 * set, startNewJourney resets the screen and may start the game.
 */
#include "journey/return_dispatch.h"

#include <algorithm>
#include <limits>

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "journey/opening_message.h"
#include "journey/party.h"
#include "journey/save_checks.h"

namespace quill {

// The order is a rule: both dispatch functions stop at the first flag set, so moving a row changes
// which of two set flags wins.
const std::vector<ArrivalFlag>& arrivalFlags() {
    static const std::vector<ArrivalFlag> flags = {
        {keys::enteredFrozenTundra, ""},
        {keys::enteredattackedByAngryGoblynEvent, ""},
        {keys::enteredMainGameEnding, ""},
        {keys::enteredAlternateGameEnding, ""},
        {keys::enteredMountain1, "mountain1_exit"},
        {keys::enteredMountain2, "mountain2_exit"},
        {keys::enteredMountain3, "mountain3_exit"},
        {keys::enteredElvenTown1, "elf_t1_exit"},
        {keys::enteredElvenTown2, "elf_t2_exit"},
        {keys::enteredElvenTown3, "elf_t3_exit"},
        {keys::enteredGoblinTown, "gob_t_exit"},
        {keys::enteredMistalsEnd, "mist_end_exit"},
        {keys::wentHunting, "savedPoint"},
    };
    return flags;
}

namespace {
bool isEnding(const std::string& flag) {
    return flag == keys::enteredMainGameEnding || flag == keys::enteredAlternateGameEnding;
}
}  // namespace

// Must be asked before returnDispatch, which clears the flag read here. With the tundra flag and
// an ending flag both set the answer is false, because the tundra row comes first.
bool dispatchLeavesForMenu(const engine::Store& store) {
    for (const ArrivalFlag& a : arrivalFlags())
        if (store.get(a.flag).isTrue()) return isEnding(a.flag);
    return false;
}

void returnDispatch(Journey& j) {
    for (const ArrivalFlag& a : arrivalFlags()) {
        if (!j.store.get(a.flag).isTrue()) continue;
        // Cleared before acting, so the next dispatch does not repeat this arrival. Later flags
        // that are also set are left as they are.
        j.store.set(a.flag, false);
        const std::string flag = a.flag;
        if (flag == keys::enteredFrozenTundra) {
            j.gameOver();
        } else if (flag == keys::enteredattackedByAngryGoblynEvent) {
            returnFromGoblinBattle(j);
        } else if (isEnding(flag)) {
            j.hideEverything();
            j.leaveFor(sceneNames::menu);
        } else {
            restoreAfterVisit(j, a.exit);
        }
        return;
    }
    startNewJourney(j);
}

void restoreAfterVisit(Journey& j, const std::string& exit) {
    j.initTextScreenByCorrectLanguage();
    j.console.CLS();
    j.console.hideTextArea();
    // With no stored caravan the present pose serves, and a missing exit box leaves this position
    // as the target.
    const CaravanPose stored = j.storedCaravan().value_or(j.pose());
    j.caravan.standAt(stored);
    CaravanPose target = stored;
    if (exit != "savedPoint") {
        if (std::optional<BoxCentre> box = j.boxes.findBox(exit)) target = {box->x, box->y, stored.rotation};
        else j.engine.log.line("Error: 'test' box not found!");  // the long-standing wording, kept
    }
    j.placeCaravan(target.x, target.y, 0);
    // Clamped first, because converting a double outside the range of int is undefined.
    j.travel.setDays(engine::clampedInt(j.store.get(keys::daysPassed).number(), std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
    // Held within a float's reach before the conversion; setArcX keeps it on screen.
    const double arcX = j.store.get(keys::arcX).number(j.controls.arcX());
    j.controls.setArcX(float(std::clamp(arcX, -largestCoordinate, largestCoordinate)));
    j.showDays();
    j.team.takeStored(j.store);
    j.saveCaravan();
    j.console.disableContinueButton();
}

void returnFromGoblinBattle(Journey& j) {
    engine::RecordPtr warrior = heroine(j.store, tamer);
    (*warrior)["isAlive"] = j.store.get(keys::warriodGirlDies).isTrue();
    (*warrior)["MP"] = j.store.get(keys::warriodGirlMP).number();
    (*heroine(j.store, priestess))["MP"] = j.store.get(keys::priestGirlMP).number();
    // The results are already in the party records here, so both outcomes keep them.
    if (j.store.get(keys::completlyFailed).isTrue()) {
        j.setGamePausedState(true);
        j.gameOver();
        return;
    }
    restoreAfterVisit(j, "savedPoint");
}

void startNewJourney(Journey& j) {
    j.store.set(keys::defaultName, "");
    j.setGamePausedState(true);
    j.initTextScreenByCorrectLanguage();
    j.console.showTextArea();
    j.console.CLS();
    // Unless the policy starts every entry, justStartedGame2 lets gameStart run once; a later
    // entry stops here with the game paused and the text area cleared.
    if (!j.policy.entry.startEveryEntry) {
        if (j.store.get(keys::justStartedGame2).isTrue()) return;
        j.store.set(keys::justStartedGame2, true);
    }
    gameStart(j);
}

}  // namespace quill
