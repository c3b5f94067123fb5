/*
 * Checks the tables of texts that i18n_setlang returns: the languages share one set of keys, a
 * name that is no language gives a null pointer, and label reads the text of a key from the table
 * it is handed.
 */
#include <gtest/gtest.h>

#include "game/i18n_dict.h"

namespace {

TEST(I18nDictTest, EachLanguageHasTheSameTwentyOneKeys) {
    const quill::LanguageTable* en = quill::i18n_setlang("English");
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->size(), 21u);
    for (const char* lang : {"Japanese", "Spanish"}) {
        const quill::LanguageTable* t = quill::i18n_setlang(lang);
        ASSERT_NE(t, nullptr) << lang;
        // Equal sizes, together with every English key being present, mean the key sets are the
        // same, with no extra key on either side.
        ASSERT_EQ(t->size(), en->size()) << lang;
        for (auto& [key, text] : *en) EXPECT_TRUE(t->count(key)) << lang << ": " << key;
    }
    // Pointers are compared: the language value and its stored name must lead to the very same
    // table.
    for (const quill::LanguageFacts& l : quill::languageTable)
        EXPECT_EQ(quill::i18n_setlang(l.language), quill::i18n_setlang(l.storedName)) << l.storedName;
    EXPECT_EQ(quill::i18n_setlang("French"), nullptr);
    EXPECT_EQ(quill::i18n_setlang("english"), nullptr);
}

TEST(I18nDictTest, LabelsAsShown) {
    struct Case {
        const char* language;
        const char* key;
        const char* label;
    } cases[] = {
        {"English", "Language", "English"},     {"Japanese", "Language", "日本語"},
        {"Spanish", "Language", "Español"},     {"English", "Days Passed", " Days Passed"},
        {"Spanish", "Days Passed", " Dias pasaron"}, {"Japanese", "Days Passed", "日目"},
        {"Japanese", "Easy", "簡単"},           {"English", "Shop", "Town"},
        {"English", "Visit church", "Visit church(heals all ucurses)"},
        {"Spanish", "choose", "Escojer modo del Juego"},
    };
    for (auto& c : cases) EXPECT_EQ(quill::label(quill::i18n_setlang(c.language), c.key), c.label) << c.key;
}

}  // namespace
