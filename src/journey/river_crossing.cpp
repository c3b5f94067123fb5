/*
 * Settles a river crossing by the state of one heroine. Alive with enough MP she casts the
 * teleport spell, alive with less she makes a riskier attempt, and without her the party uses
 * brute force. Each way announces the attempt first and draws the outcome in the callback handed
 * over with the message. Success by force or by the weak attempt ends in riverCrossed, which moves
 * and saves the caravan; failure costs the heroine's life or, by brute force, the game.
 */
#include "journey/river_crossing.h"

#include "journey/arrivals.h"
#include "journey/party.h"

namespace quill {

namespace {
// Her death changes the next attempt: crossRiverAlgorythm then finds her dead and turns to brute
// force.
void teleportSpellFailed(Journey& j, const engine::RecordPtr& h) {
    (*h)["isAlive"] = false;
    const std::string name = heroineName(h);
    j.pauseAndShowQuickMessage(j.text(name + " has died in the attempt to cast the spell",
                                      name + "の魔法が失敗して、彼女が死んだ！", "La magia de " + name + " fallo, y ella murio!"));
}

void teleportSpellCrossing(Journey& j, const engine::RecordPtr& h, const std::string& exit) {
    const std::string name = heroineName(h);
    j.pauseAndShowQuickMessageThenCallFunction(
        j.text("Trying to cross the river, " + name + " casts her teleport spell! it costs her 50MP",
               "川を渡ろうとしてる、" + name + "が瞬間移動の呪文を唱える！彼女の５０MPが掛かる。",
               "Tratando de cruzar el rio, " + name + " lanza un hechizo de teletransporte! le cuesta 50MP"),
        [&j, h, exit] {
            j.console.disableContinueButton();
            (*h)["MP"] = heroineMP(h) - teleportSpellCost;
            // Draws 1 to 99 succeed and only 100 fails: a 99 in 100 chance.
            if (j.engine.random.random(1, 100) < 100) teleportSuccess(j, exit);
            else teleportSpellFailed(j, h);
        });
}

void notEnoughMPCrossing(Journey& j, const engine::RecordPtr& h, const std::string& exit) {
    const std::string name = heroineName(h);
    j.pauseAndShowQuickMessageThenCallFunction(
        name + " doesn't have enough MP to cast the spell. Attempting to cross using brute force...", [&j, h, exit] {
            // Draws 1 to 19 succeed, 19 in 100. Her MP is not touched on this path.
            if (j.engine.random.random(1, 100) < 20) {
                riverCrossed(j, exit);
                return;
            }
            // spellBackfired
            (*h)["isAlive"] = false;
            j.pauseAndShowQuickMessage("The magical spell backfires and " + heroineName(h) + " dies!");
        });
}

void bruteForceCrossing(Journey& j, const std::string& exit) {
    j.pauseAndShowQuickMessageThenCallFunction(
        j.text("Attempting to brute force your way thru the river.", "無理やり川を渡ろうとしてる。",
               "Tratando de cruzar el rio a la fuerza."),
        [&j, exit] {
            // Draws 1 to 49 succeed, 49 in 100; a draw of 50 already drowns the party.
            if (j.engine.random.random(1, 100) < 50) riverCrossed(j, exit);
            else drownedInRiver(j);
        });
}
}  // namespace

void crossRiverAlgorythm(Journey& j, const std::string& exit) {
    engine::RecordPtr h = heroine(j.store, riverCrosser);
    // Life is tested before MP, since a dead heroine's record can still hold enough for the spell.
    if (!isAlive(h)) bruteForceCrossing(j, exit);
    else if (heroineMP(h) >= teleportSpellCost) teleportSpellCrossing(j, h, exit);
    else notEnoughMPCrossing(j, h, exit);
}

void riverCrossed(Journey& j, const std::string& exit) {
    j.pauseAndShowQuickMessage(
        j.text("You successfully went thru the river.", "川を渡るの成功した。", "cruzaron el rio."));
    if (std::optional<BoxCentre> to = j.boxes.findBox(exit)) {
        j.caravan.updateCaravanCoordinates(float(to->x), float(to->y));
        // Saved at once, so the stored caravan stands at the landing box and not in the river.
        j.saveCaravan();
    }
}

void drownedInRiver(Journey& j) {
    j.showMessageThenGameOver(j.text("You drowned in the attempt.^^^        GAME OVER", "溺れて死んだ。^^^        GAME OVER",
                                     "Te has ahogado tratando de crusar el rio .^^^        GAME OVER"),
                              Journey::BehindMessage::journeyHidden);
}

void drownedInSea(Journey& j) {
    j.showMessageThenGameOver(j.text("You have drowned in the ocean.^^^        GAME OVER", "海で溺れた。^^^        GAME OVER",
                                     "Te haz ahogado en el mar.^^^        GAME OVER"),
                              Journey::BehindMessage::journeyShown);
}

}  // namespace quill
