#pragma once
// The game's names of keys: letters and digits as their lower-case character,
// punctuation as the character of the key without shift ("-", "=", "."), the
// fixed names "space", "enter" (Return and keypad Enter), "deleteBack",
// "escape", "tab", the arrows "left", "right", "up", "down", and every other key
// by SDL's name in lowerCamelCase ("leftShift", "rightCtrl", "f11", "keypad5"),
// which is always longer than one byte.
#include <cstdint>
#include <string>

namespace engine {

// `sdlKeycode` is an SDL_Keycode.
std::string keyName(std::int32_t sdlKeycode);

}  // namespace engine
