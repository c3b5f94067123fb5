// The stored language values and layout codes as saves, scripts and the console
// know them, and the fallbacks for values that name no language.
#include <gtest/gtest.h>

#include <string>

#include "game/language.h"

namespace {

using quill::Language;

TEST(Language, EachLanguageKeepsItsStoredNameAndCode) {
    struct Case {
        Language language;
        const char* stored;
        const char* code;
        bool fullWidth;
    };
    const Case cases[] = {
        {Language::english, "English", "EN", false},
        {Language::japanese, "Japanese", "JP", true},
        {Language::spanish, "Spanish", "ES", false},
    };
    // Goes both ways, from the language to its strings and back, so a name or code shared by two
    // languages would fail for one of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_STREQ(quill::storedName(c.language), c.stored);
        EXPECT_STREQ(quill::languageCode(c.language), c.code);
        EXPECT_EQ(quill::factsOf(c.language).fullWidthConsole, c.fullWidth);
        // The lookup gives an optional, so an empty one fails here as a wrong language does;
        // languageOrEnglish alone would hide that for English.
        EXPECT_EQ(quill::languageNamed(c.stored), c.language);
        EXPECT_EQ(quill::languageOrEnglish(c.stored), c.language);
        EXPECT_EQ(quill::languageWithCode(c.code), c.language);
    }
}

TEST(Language, AnyOtherValueNamesNoLanguageAndReadsAsEnglish) {
    // Near misses included: the store's value must match exactly, as saves hold it.
    for (const char* stored : {"", "english", "JAPANESE", "Spanish ", "JP", "Español", "日本語"}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(quill::languageNamed(stored), std::nullopt);
        EXPECT_EQ(quill::languageOrEnglish(stored), Language::english);
    }
    // Codes are matched as strictly as names: "jp" fails on its case, and "Japanese" is a stored
    // name, not a code, just as "JP" above is a code and not a name.
    for (const char* code : {"", "jp", "ja", "Japanese", "ESP"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(quill::languageWithCode(code), std::nullopt);
    }
}

TEST(Language, PerLanguagePicksTheValueOfEachLanguage) {
    // The values are given in the order English, Japanese, Spanish.
    quill::PerLanguage<std::string> texts{"Leave Town", "村を出る", "Salir del pueblo"};
    EXPECT_EQ(texts.pick(Language::english), "Leave Town");
    EXPECT_EQ(texts.pick(Language::japanese), "村を出る");
    EXPECT_EQ(texts.pick(Language::spanish), "Salir del pueblo");
    // pick hands out a reference, so the assignment changes the text held for Spanish and leaves
    // the English one as it was.
    texts.pick(Language::spanish) = "Salir";
    EXPECT_EQ(texts.pick(Language::spanish), "Salir");
    EXPECT_EQ(texts.pick(Language::english), "Leave Town");
}

}  // namespace
