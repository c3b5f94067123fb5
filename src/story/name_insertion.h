#pragma once
// Heroine names in story texts. A piece marks a name with "{key}", where key is
// one of the five name variables; the mark is replaced by that variable's text
// as it stands when the step runs. Only the piece is scanned, never an inserted
// name, so a player's name holding braces is shown as typed.
#include <string>

#include "engine.h"

namespace quill {

// True for MCname and adventurer1 to adventurer4.
bool isNameVariable(const std::string& key);

// piece with every "{key}" of a name variable replaced by store's text for it
// ("" when unset or not a text). Any other brace is kept as it is.
std::string insertNames(const std::string& piece, const engine::Store& store);

}  // namespace quill
