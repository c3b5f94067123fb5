/*
 * Carries out what the player picks while resting: camping, taming, lifting curses, drinking
 * potions and going hunting. Apart from the hunt, which leaves for another scene, the actions
 * change heroines, unicorns or stocks and tell the result in a message. restingActionsFor wraps
 * them so that a tap does nothing while the journey takes no control.
 */
#include "journey/resting_actions.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "journey/days_and_food.h"
#include "journey/party.h"

namespace quill {

void healCharacterHPByIndex(engine::Store& store, int i) {
    engine::RecordPtr h = heroine(store, i);
    // The dead get nothing, so healing never brings a heroine back. The 100 matches the maxHP that
    // buildParty gives.
    if (isAlive(h)) (*h)["HP"] = 100;
}

void restoreCharacterMPByIndex(engine::Store& store, int i) {
    engine::RecordPtr h = heroine(store, i);
    if (isAlive(h)) (*h)["MP"] = 100;
}

namespace {
std::string healedText(Journey& j) {
    return j.text(" has been healed from the curse!^", "の呪いが解けた！^", " se ha aliviado de la maldicion!^");
}
}  // namespace

std::string healCusedCharacterByIndex(Journey& j, int i, std::string text) {
    // The draw is taken before her state is looked at, so each call uses one random number, even
    // for a heroine who is dead or not cursed. Draws 1 to 30 can cure, which is 30 in 100.
    const int draw = j.engine.random.random(1, 100);
    engine::RecordPtr h = heroine(j.store, i);
    if (draw <= 30 && isAlive(h) && isCursed(h)) {
        (*h)["isCursed"] = false;
        text += heroineName(h) + healedText(j);
    }
    return text;
}

void campOverNighht(Journey& j) {
    j.setGamePausedState(false);
    if (!j.travel.onRoad()) {
        j.pauseAndShowQuickMessage(j.text("you can't camp while off the trail.^", "道に沿ってない時はキャンプ出来ない。^",
                                          "No puedes hacer campamento cuando no estas en la liena roja.^"));
        return;
    }
    // When dayPassed returns true the night ends here, with no cure, no healing and no message
    // from this function.
    if (dayPassed(j)) return;
    j.showDays();
    std::string text = j.text("A day went by. HP restored^", "一日過ぎた。HPが回復した。^", "Paso un dia. HP restaurado.^");
    // Each call gets the text built so far and returns it with or without a cure added, so the
    // single message at the end names all who were cured.
    for (int i = 1; i <= partySize; ++i) text = healCusedCharacterByIndex(j, i, text);
    for (int i = 1; i <= partySize; ++i) healCharacterHPByIndex(j.store, i);
    j.team.restoreAll();
    j.pauseAndShowQuickMessage(text);
}

void tameAUnicorn(Journey& j) {
    engine::RecordPtr t = heroine(j.store, tamer);
    const std::string name = heroineName(t);
    // The MP test comes first, so a dead tamer with little MP hears about her MP.
    if (heroineMP(t) < restingSpellCost) {
        j.pauseAndShowQuickMessage(j.text(name + " needs 30 MP to cast this spell.",
                                          name + "がその呪文を唱えるには３０MPが必要。", name + " necesita 30 MP para usar esa magia."));
        return;
    }
    if (!isAlive(t)) {
        j.pauseAndShowQuickMessage(j.text(name + " is dead, only she has the magic to tame a wild unicorn.^",
                                          name + "が死んでる、彼女にしか野生のユニコーン飼いならす魔法がない。^",
                                          name + " ha muerto, solo ella tiene la magia para rominar a un unicornio salvaje.^"));
        return;
    }
    std::string text;
    // Draws 1 to 79 succeed, so the chance is 79 in 100, and a success brings 1 to 15 unicorns.
    if (j.engine.random.random(1, 100) < 80) {
        const int n = j.engine.random.random(1, 15);
        const std::string count = std::to_string(n);
        text = j.text(name + " plays her harp and it tamed a unicorn and tamed " + count + " unicorns.",
                      name + "がハープを弾いて、ユニコーン" + count + "頭を飼いならしました。",
                      name + " toca su harpa y domistoca a " + count + " unicornios.");
        j.store.set(keys::NumberOfUnicorns, j.store.get(keys::NumberOfUnicorns).number() + n);
    } else {
        text = j.text("The magic failed.^", "魔法が失敗した。^", "La magia fallo.^");
        // A second draw decides her death: 9 in 100 of the failures, which are 21 in 100, or about
        // 1.9 in 100 attempts.
        if (j.engine.random.random(1, 100) < 10) {
            text += j.text(" and " + name + " died!^", "そして" + name + "が死んだ！^", " y " + name + " murio.^");
            (*t)["isAlive"] = false;
        }
    }
    // She is tested again because the failure above may have killed her, and then no MP is taken.
    // A living tamer pays whether the magic worked or not.
    if (isAlive(t)) {
        (*t)["MP"] = heroineMP(t) - restingSpellCost;
        // The 30 is written into the text, so it does not follow a change of restingSpellCost.
        text += j.text(name + " used 30 MP.", name + "が３０MPを使った。", name + " uso 30 MP.");
    }
    j.pauseAndShowQuickMessage(text);
}

void unCurseTeam(Journey& j) {
    engine::RecordPtr c = heroine(j.store, uncurser);
    const std::string name = heroineName(c);
    if (!isAlive(c)) {
        j.pauseAndShowQuickMessage(j.text(name + " is dead, only she can cast the uncurse spell.^",
                                          name + "が死んだ。彼女しか呪いを解ける魔法が使えない。^",
                                          name + " ha muerto, sole ella puede usar la magia para quitar las maldiciones.^"));
        return;
    }
    // MP equal to the cost is enough and leaves her at 0. The cost is taken before the party is
    // looked through, so a cast with nobody to cure is paid for as well.
    if (heroineMP(c) < restingSpellCost) {
        j.pauseAndShowQuickMessage(
            j.text(name + " must have 30MP to cast the uncurse spell.^", name + "が３０MPがないと呪いを解ける呪文が唱えない。^",
                   name + " tiene que tener 30 MP pare poder hacer el invocar de quitar las maldiciones.^"));
        return;
    }
    (*c)["MP"] = heroineMP(c) - restingSpellCost;
    std::string text = j.text(name + " casts an uncurseing spell on the group!^this spell drained 30 MP.",
                              name + "が呪いを解ける呪文を皆に唱える！^この呪文が３０MPが掛かった。^",
                              name + " invoca el hechizo de quitar maldiciones al grupo!^ este hechizo le costo 30 MP.");
    for (int i = 1; i <= partySize; ++i) {
        engine::RecordPtr h = heroine(j.store, i);
        // A dead heroine keeps her curse and is not named in the message.
        if (!isAlive(h) || !isCursed(h)) continue;
        (*h)["isCursed"] = false;
        text += heroineName(h) + healedText(j);
    }
    j.pauseAndShowQuickMessage(text);
}

void useHPpotionOnAll(Journey& j) {
    const double held = j.store.get(keys::HPpotions).number();
    if (held <= 0) {
        j.pauseAndShowQuickMessage(j.text("You don't have any HP potions left...^", "HPポーションが残されていな…^",
                                          "Ya no tienes pociones HP^"));
        return;
    }
    j.store.set(keys::HPpotions, held - 1);
    for (int i = 1; i <= partySize; ++i) healCharacterHPByIndex(j.store, i);
    j.team.restoreAll();
    j.pauseAndShowQuickMessage(j.text("You used an HP Potion,^complete health restoration achieved!^",
                                      "HPポーションを使った、HPが完全に回復した！^",
                                      "Usaste una pocion HP,^la salud de todos ha sido aliviada!^"));
}

void useMPpotionOnAll(Journey& j) {
    const double held = j.store.get(keys::MPpotions).number();
    if (held <= 0) {
        j.pauseAndShowQuickMessage(j.text("You don't have any MP potions left...^", "MPポーションが残されていな…^",
                                          "Ya no tienes pociones MP^"));
        return;
    }
    j.store.set(keys::MPpotions, held - 1);
    for (int i = 1; i <= partySize; ++i) restoreCharacterMPByIndex(j.store, i);
    j.pauseAndShowQuickMessage(j.text("You used an MP Potion,^complete magic restoration achieved!^",
                                      "MPポーションを使った、MPが完全に回復した！^",
                                      "Usaste una pocion MP,^la magia de todos ha sido aliviada!^"));
}

namespace {
// Never refused; the days, the arc and the boxes stay behind, since the hunt
// comes back into the journey rather than to the scene that left.
void plainHunt(Journey& j) {
    j.saveCaravan();
    j.store.set(keys::numberOfPowerUps, 5);
    j.store.set(keys::wentHunting, true);
    // The team is stored before the scene is left, because the next build makes its team from the
    // store.
    j.team.putInStore(j.store);
    j.setGamePausedState(true);
    j.hideEverything();
    j.console.hideTextArea();
    j.leaveFor(sceneNames::thornhop);
}
}  // namespace

void goHuntingThornhop(Journey& j) {
    if (j.policy.stops.plainHunt) return plainHunt(j);
    // The caravan and the power-ups are stored before the test below, so both are written even
    // when the hunt does not go ahead.
    j.saveCaravan();
    j.store.set(keys::numberOfPowerUps, 5);
    if (j.travel.arrivalHandled()) return;
    j.travel.spendArrival();
    j.setGamePausedState(true);
    j.hideEverything();
    j.console.hideTextArea();
    // The caravan was stored above; the hunt comes back to where it stood.
    j.handOver(keys::wentHunting, sceneNames::thornhop);
}

RestingActions restingActionsFor(Journey& j) {
    // A menu left on screen under a message does nothing until it is answered.
    const auto whenFree = [&j](void (*action)(Journey&)) {
        // The action is copied into the closure, because whenFree's parameter is gone by the time
        // of the tap. The journey is held by reference and must outlive the returned actions.
        return [&j, action] {
            if (j.acceptsControl()) action(j);
        };
    };
    // The entries fill RestingActions by position, so their order must follow the order of its
    // members.
    return {
        whenFree(campOverNighht),   whenFree(tameAUnicorn),     whenFree(unCurseTeam),
        whenFree(useHPpotionOnAll), whenFree(useMPpotionOnAll), whenFree(goHuntingThornhop),
    };
}

}  // namespace quill
