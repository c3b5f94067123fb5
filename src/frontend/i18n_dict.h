#pragma once
// The fixed menu labels in the game's three languages. Narration and messages
// carry their own texts; only menus look labels up here.
#include <map>
#include <string>

#include "game/language_table.h"

namespace quill {

// Language name ("English", "Japanese", "Spanish") to its table.
const std::map<std::string, LanguageTable>& i18n();

// The table of `language`, or nullptr for any other name.
const LanguageTable* i18n_setlang(const std::string& language);

// The label of `key` in `table`; the key itself when the table or key is missing,
// so a slip shows as a readable word rather than a crash.
const std::string& label(const LanguageTable* table, const std::string& key);

}  // namespace quill
