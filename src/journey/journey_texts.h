#pragma once
// Narration carries its three texts where it is shown; this picks one by the
// language value. Any other value reads as English, so a slip still shows words.
#include <string>

#include "game/language.h"

namespace quill {

inline const std::string& pickText(const std::string& language, const std::string& en, const std::string& jp,
                                   const std::string& es) {
    return *PerLanguage<const std::string*>{&en, &jp, &es}.pick(languageOrEnglish(language));
}

// In full decimals, never with an exponent: 1 is "1", 1.5 is "1.5", 1e15 is
// "1000000000000000". The journey's texts show their numbers through here.
std::string formatNumber(double n);

// The layout code of the console for a language value: "EN", "JP" or "ES", and
// "EN" for any other value.
std::string layoutCodeFor(const std::string& language);

}  // namespace quill
