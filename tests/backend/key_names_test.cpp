// SDL keys under the names the game's key handlers and the driver use.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/key_names.h"

namespace backendtest {
namespace {

TEST(KeyNamesTest, FixedNamesCharactersAndPunctuation) {
    // Several keys may share a name: Return and the keypad's Enter are both "enter", so a handler
    // cannot tell them apart.
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {
        {SDLK_a, "a"},
        {SDLK_z, "z"},
        {SDLK_0, "0"},
        {SDLK_9, "9"},
        {SDLK_SPACE, "space"},
        {SDLK_RETURN, "enter"},
        {SDLK_KP_ENTER, "enter"},
        {SDLK_BACKSPACE, "deleteBack"},
        {SDLK_ESCAPE, "escape"},
        {SDLK_TAB, "tab"},
        {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"},
        {SDLK_UP, "up"},
        {SDLK_DOWN, "down"},
        {SDLK_LSHIFT, "leftShift"},
        {SDLK_RSHIFT, "rightShift"},
        {SDLK_LCTRL, "leftCtrl"},
        {SDLK_MINUS, "-"},
        {SDLK_EQUALS, "="},
        {SDLK_PERIOD, "."},
        {SDLK_COMMA, ","},
        {SDLK_SLASH, "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::keyName(c.key), c.name) << SDL_GetKeyName(c.key);
}

// A one-byte name stands for a character, as "a" or "-" above, so keys outside that table must not
// get one: the keypad's 5 may not pass for "5".
TEST(KeyNamesTest, EveryOtherKeyHasANameLongerThanOneByte) {
    const SDL_Keycode others[] = {SDLK_F1,      SDLK_F11,    SDLK_RCTRL,   SDLK_LALT,    SDLK_DELETE,
                                  SDLK_HOME,    SDLK_KP_5,   SDLK_KP_MINUS, SDLK_CAPSLOCK, SDLK_UNKNOWN,
                                  SDLK_PAGEUP, SDLK_INSERT};
    // SDL's own names would fail here: "Left Alt" has a space, and SDLK_UNKNOWN has an empty name.
    // A name must be one word, as driver scripts write it between others, as in "key right down".
    for (SDL_Keycode k : others) {
        const std::string name = engine::keyName(k);
        EXPECT_GT(name.size(), 1u) << SDL_GetKeyName(k);
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
    }
    EXPECT_EQ(engine::keyName(SDLK_RCTRL), "rightCtrl");
    EXPECT_EQ(engine::keyName(SDLK_F11), "f11");
}

}  // namespace
}  // namespace backendtest
