/*
 * Plays out the whole battle in one call: the warrior is tried first, and the priestess's step
 * runs only when the goblin has not been driven off. The story grows by appending lines to a
 * single string that passes through both steps. Spent MP and a warrior's death are written
 * straight into the Defender arguments, while a loss is reported through completlyFailed.
 */
#include "landmarks/goblin_battle.h"

#include "landmarks/goblin_battle_texts.h"

namespace quill {

bool warriorAttack(const BattleDraw& draw) { return draw(1, 100) < warriorFailsBelow; }

bool priestessAttack(const BattleDraw& draw) { return draw(1, 100) < priestessFailsBelow; }

std::string priestesstAlgorythm(Defender& priestess, std::string text, Language language,
                                const BattleDraw& draw, bool& failed) {
    const std::string& p = priestess.name;
    // Death is tested before MP and the draw comes last, so a dead priestess or one short of MP
    // uses no draw. `failed` is never set to false here, so the caller must start it that way.
    if (!priestess.isAlive) {
        text += battleLine(BattleLine::priestessDead, language, "", p);
        failed = true;
    } else if (priestess.MP < battleSpellMP) {
        text += battleLine(BattleLine::priestessNoMP, language, "", p);
        failed = true;
    } else if (priestessAttack(draw)) {
        text += battleLine(BattleLine::priestessFails, language, "", p);
        failed = true;
    } else {
        text += battleLine(BattleLine::priestessSucceeds, language, "", p);
        priestess.MP -= battleSpellMP;
    }
    return text;
}

// A warrior who cannot drive the goblin off leaves it to the priestess; when the
// priestess is dead as well, nobody is left and the battle is lost (her step's
// dead outcome), rather than the goblin wandering off unanswered.
BattleOutcome fightAngryGoblin(Defender& warrior, Defender& priestess, Language language,
                               const BattleDraw& draw) {
    BattleOutcome out;
    out.text = battleLine(BattleLine::opening, language, warrior.name, priestess.name);
    if (!warrior.isAlive && !priestess.isAlive) {
        out.text += battleLine(BattleLine::bothDead, language, warrior.name, priestess.name);
        out.completlyFailed = true;
        return out;
    }
    if (warrior.isAlive) {
        // Exactly 30 MP is enough, and a success then leaves 0. With 29 she stays alive, no draw
        // is made, and control falls through to the priestess.
        if (warrior.MP < battleSpellMP) {
            out.text += battleLine(BattleLine::warriorNoMP, language, warrior.name, priestess.name);
        } else if (warriorAttack(draw)) {
            out.text += battleLine(BattleLine::warriorFails, language, warrior.name, priestess.name);
            // A failed spell costs the warrior her life but no MP; the priestess still gets her
            // turn below.
            warrior.isAlive = false;
        } else {
            out.text += battleLine(BattleLine::warriorSucceeds, language, warrior.name, priestess.name);
            warrior.MP -= battleSpellMP;
            return out;
        }
    }
    out.text = priestesstAlgorythm(priestess, std::move(out.text), language, draw, out.completlyFailed);
    return out;
}

}  // namespace quill
