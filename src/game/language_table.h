#pragma once
// The menu labels of one language, by their English key. The tables themselves
// and their look-up live beside it (game/i18n_dict.h); the context only
// carries a pointer to the current one.
#include <map>
#include <string>

namespace quill {

using LanguageTable = std::map<std::string, std::string>;

}  // namespace quill
