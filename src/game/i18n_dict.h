#pragma once
// The fixed menu labels in the game's three languages. Narration and messages
// carry their own texts; only menus look labels up here.
#include <string>

#include "game/language.h"
#include "game/language_table.h"

namespace quill {

struct GameContext;

// Every language's table.
const PerLanguage<LanguageTable>& i18n();

// The table of the language stored as `language` ("English", ...), or nullptr
// for any other value.
const LanguageTable* i18n_setlang(const std::string& language);
// The table of `language`; never nullptr.
const LanguageTable* i18n_setlang(Language language);

// What each menu screen does before its labels: copies the game variable
// `language` into the context's `language` and sets `translate` to its table
// (nullptr for a value that names no language).
void takeMenuLanguage(GameContext& game);

// The label of `key` in `table`; the key itself when the table or key is missing,
// so a slip shows as a readable word rather than a crash.
const std::string& label(const LanguageTable* table, const std::string& key);

}  // namespace quill
