#pragma once
// The languages the game speaks: one enum, one table of what each is known by,
// and one holder of a value per language. A new language is a row of the table,
// a parameter of PerLanguage's constructor, and then its text in every holder
// the compiler names (docs/engineering-notes.md, "Adding a language").
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace quill {

// In the order of languageTable's rows, which every PerLanguage follows too.
enum class Language { english, japanese, spanish };

struct LanguageFacts {
    Language language;
    const char* storedName;  // the value of the game variable `language`; saves and scripts hold it
    const char* code;        // the console's layout code and the ending of per-language names
                             // (`itemSoldJP`, `welcomeHeroineES`); the driver answers it as "layout"
    bool fullWidthConsole;   // the console's grid of 21 full-width cells rather than 40 Latin ones
};

inline constexpr std::array<LanguageFacts, 3> languageTable = {{
    {Language::english, "English", "EN", false},
    {Language::japanese, "Japanese", "JP", true},
    {Language::spanish, "Spanish", "ES", false},
}};
inline constexpr std::size_t languageCount = languageTable.size();

constexpr const LanguageFacts& factsOf(Language language) { return languageTable[std::size_t(language)]; }
constexpr const char* storedName(Language language) { return factsOf(language).storedName; }
constexpr const char* languageCode(Language language) { return factsOf(language).code; }

// The language stored as exactly `stored` ("English", ...); nothing for any other
// value, for the screens that refuse one.
std::optional<Language> languageNamed(std::string_view stored);
// The same, with any other value read as English, so a slip still shows words.
Language languageOrEnglish(std::string_view stored);
// The language of a layout code ("EN", ...); nothing for any other code.
std::optional<Language> languageWithCode(std::string_view code);

// One value per language, picked by the language; a small value type.
template <class T>
class PerLanguage {
public:
    PerLanguage() = default;
    // In languageTable's order. A new language adds its parameter here, so every
    // holder that lacks its text stops compiling instead of showing nothing.
    PerLanguage(T english, T japanese, T spanish)
        : m_values{{std::move(english), std::move(japanese), std::move(spanish)}} {}

    const T& pick(Language language) const { return m_values[std::size_t(language)]; }
    T& pick(Language language) { return m_values[std::size_t(language)]; }

private:
    std::array<T, languageCount> m_values{};
};

static_assert(languageCount == 3, "PerLanguage's constructor takes one value per row of languageTable");

}  // namespace quill
