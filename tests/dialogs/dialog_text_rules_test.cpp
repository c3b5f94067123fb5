// The pure rules of the dialogs: the text checks, what a key does to the input
// buffer, and where the on-screen keys stand.
#include <gtest/gtest.h>

#include "dialogs/helper_functions.h"
#include "dialogs/input_buffer_rules.h"
#include "dialogs/screen_keyboard_layout.h"

namespace {

// Only an ASCII a to z in first place is raised. A leading blank, digit or underscore stays, and
// so does "é" or a kana, whose first byte is no ASCII letter.
TEST(DialogTextRules, FirstToUpperRaisesOnlyALeadingLowerCaseLetter) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"iris", "Iris"}, {"a", "A"},       {"z9", "Z9"},         {"Rose", "Rose"}, {"9lives", "9lives"},
        {"", ""},         {" lily", " lily"}, {"élodie", "élodie"}, {"_x", "_x"},   {"ひかり", "ひかり"},
    };
    for (const Case& c : cases) EXPECT_EQ(quill::firstToUpper(c.in), c.out) << c.in;
}

// An empty text is no integer, and neither signs, blanks nor decimal points pass. The full-width
// "１" fails as well, because only ASCII digits count.
TEST(DialogTextRules, IsIntegerWantsDigitsOnly) {
    struct Case {
        const char* text;
        bool integer;
    } cases[] = {
        {"12", true}, {"007", true}, {"0", true},   {"", false},   {"-5", false}, {"1.5", false},
        {" 5", false}, {"5 ", false}, {"1 2", false}, {"x1", false}, {"１", false},
    };
    for (const Case& c : cases) EXPECT_EQ(quill::isInteger(c.text), c.integer) << '"' << c.text << '"';
}

// Each key both changes the buffer and reports an effect. Named editing keys act by name, other
// single characters are appended, and longer names are ignored. "keypad" types a digit only when
// exactly one follows, so "keypad7" gives 7 while "keypad10" does nothing. Deleting from an empty
// buffer still counts as edited.
TEST(DialogTextRules, EachKeyInTheInputBoxOrder) {
    using quill::KeyEffect;
    struct Case {
        const char* before;
        const char* key;
        const char* after;
        KeyEffect effect;
    } cases[] = {
        {"Lily", "enter", "Lily", KeyEffect::accept},
        {"Lily", "<<", "Lil", KeyEffect::edited},
        {"Lily", "deleteBack", "Lil", KeyEffect::edited},
        {"Lily", "back", "Lil", KeyEffect::edited},
        {"", "<<", "", KeyEffect::edited},
        {"あ", "<<", "\xE3\x81", KeyEffect::edited},  // by bytes
        {"Lily", "escape", "", KeyEffect::edited},
        {"Lily", "space", "Lily ", KeyEffect::edited},
        {"Lily", "leftShift", "Lily", KeyEffect::ignored},
        {"Lily", "f1", "Lily", KeyEffect::ignored},
        {"Lily", "left", "Lily", KeyEffect::ignored},
        {"Lily", "a", "Lilya", KeyEffect::edited},
        {"Lily", "-", "Lily-", KeyEffect::edited},
        {"Lily", "_", "Lily_", KeyEffect::edited},
        {"Lily", "7", "Lily7", KeyEffect::edited},
        {"Lily", "keypad7", "Lily7", KeyEffect::edited},  // the number pad types digits too
        {"Lily", "keypad0", "Lily0", KeyEffect::edited},
        {"Lily", "keypad9", "Lily9", KeyEffect::edited},
        {"Lily", "keypadPeriod", "Lily", KeyEffect::ignored},
        {"Lily", "keypad", "Lily", KeyEffect::ignored},
        {"Lily", "keypad10", "Lily", KeyEffect::ignored},
        {"Lily", "", "Lily", KeyEffect::edited},  // only a refresh
    };
    for (const Case& c : cases) {
        // applyKeyToBuffer changes the string in place, so each case works on a copy of its own.
        std::string buffer = c.before;
        EXPECT_EQ(quill::applyKeyToBuffer(buffer, c.key), c.effect) << c.key;
        EXPECT_EQ(buffer, c.after) << c.key;
    }
}

// Keys stand 50 apart, rows too, and each of the first four rows starts 25 further right than the
// one above. "0" is the tenth key of row 1, at 600 + 9 × 50 = 1050; "m" is the seventh of row 4,
// at 675 + 6 × 50 = 975.
TEST(DialogTextRules, ScreenKeysStandInFiveRows) {
    const auto& keys = quill::screenKeyboardLayout();
    ASSERT_EQ(keys.size(), 12u + 10u + 9u + 8u + 1u);
    struct Case {
        const char* label;
        float x, y;
    } cases[] = {
        {"1", 600, 200}, {"0", 1050, 200}, {"-", 1100, 200}, {"<<", 1150, 200}, {"q", 625, 250}, {"p", 1075, 250},
        {"a", 650, 300}, {"l", 1050, 300}, {"z", 675, 350},  {"m", 975, 350},   {"_", 1025, 350}, {"space", 850, 400},
    };
    for (const Case& c : cases) {
        auto it = std::find_if(keys.begin(), keys.end(), [&](const quill::ScreenKey& k) { return k.label == c.label; });
        ASSERT_NE(it, keys.end()) << c.label;
        EXPECT_FLOAT_EQ(it->x, c.x) << c.label;
        EXPECT_FLOAT_EQ(it->y, c.y) << c.label;
    }
    // Checks the whole layout, not just the sampled keys: the screen offers no capital letters.
    for (const auto& k : keys)
        if (k.label.size() == 1 && k.label[0] >= 'A' && k.label[0] <= 'Z') ADD_FAILURE() << "capital key " << k.label;
}

}  // namespace
