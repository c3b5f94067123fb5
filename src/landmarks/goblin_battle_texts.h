#pragma once
// The lines of the goblin battle, each with the heroine's name already in place
// exactly where the game's texts put it (some pieces start without a blank).
#include <string>

#include "game/language.h"

namespace quill {

enum class BattleLine {
    opening,
    bothDead,
    warriorNoMP,
    warriorFails,
    warriorSucceeds,
    priestessNoMP,
    priestessFails,
    priestessSucceeds,
    priestessDead,  // nobody left to deal with the goblin
};

// w is the warrior's name, p the priestess's; a line uses the ones it names.
std::string battleLine(BattleLine line, Language language, const std::string& w, const std::string& p);

}  // namespace quill
