/*
 * Finds languages by scanning the small fixed table, and checks at compile time that the table can
 * also be indexed by the enum.
 */
#include "game/language.h"

namespace quill {

namespace {
// Each row stands at its enum's place, so factsOf can index the table.
constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < languageCount; ++i)
        if (std::size_t(languageTable[i].language) != i) return false;
    return true;
}
// Swapping two rows stops the build here, before factsOf could return the wrong language's facts.
static_assert(rowsInEnumOrder(), "languageTable's rows must follow the order of enum Language");
}  // namespace

// The match is exact: "Spanish" is found, "spanish" and "ES" are not.
std::optional<Language> languageNamed(std::string_view stored) {
    for (const LanguageFacts& facts : languageTable)
        if (stored == facts.storedName) return facts.language;
    return std::nullopt;
}

Language languageOrEnglish(std::string_view stored) { return languageNamed(stored).value_or(Language::english); }

std::optional<Language> languageWithCode(std::string_view code) {
    for (const LanguageFacts& facts : languageTable)
        if (code == facts.code) return facts.language;
    return std::nullopt;
}

}  // namespace quill
