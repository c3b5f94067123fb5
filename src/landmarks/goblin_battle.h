#pragma once
// The goblin battle as a pure rule: two defenders, a fixed order of spells, each
// spell able to fail by a draw. It changes the defenders as the battle does and
// returns the whole story as one text; the caller writes the results back.
#include <functional>
#include <string>

#include "game/language.h"

namespace quill {

inline constexpr double battleSpellMP = 30;       // the cost of either spell and the least MP to cast it
inline constexpr int warriorFailsBelow = 15;      // draws 1 to 14 of 1 to 100: 14 in 100
inline constexpr int priestessFailsBelow = 27;    // draws 1 to 26 of 1 to 100: 26 in 100

// The fields of a heroine record the battle uses.
struct Defender {
    std::string name;
    bool isAlive = true;
    double MP = 100;
};

// A uniform whole number from lo to hi, both included (the game's generator).
using BattleDraw = std::function<int(int lo, int hi)>;

struct BattleOutcome {
    std::string text;             // to queue as it is, one spare character at its end
    bool completlyFailed = false;  // the battle was lost
};

// True when the warrior's spell fails (one draw).
bool warriorAttack(const BattleDraw& draw);
// True when the priestess's spell fails (one draw).
bool priestessAttack(const BattleDraw& draw);

// The priestess's step: her outcome added to text; `failed` set when she cannot
// save the party. Spends her MP on a success; never marks her dead.
// `priestesstAlgorythm`: the game's own spelling, kept.
std::string priestesstAlgorythm(Defender& priestess, std::string text, Language language,
                                const BattleDraw& draw, bool& failed);

// The whole battle in `language` (the scene reads an unknown stored value as
// English). Draws only for the spells actually cast.
BattleOutcome fightAngryGoblin(Defender& warrior, Defender& priestess, Language language,
                               const BattleDraw& draw);

}  // namespace quill
