#include "backend/key_names.h"

#include <SDL.h>

#include <cctype>

namespace engine {

namespace {

// "Left Shift" -> "leftShift", "Keypad 5" -> "keypad5".
std::string lowerCamel(const std::string& name) {
    std::string out;
    bool upperNext = false;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            upperNext = !out.empty();
            continue;
        }
        out += char(upperNext ? std::toupper(c) : std::tolower(c));
        upperNext = false;
    }
    return out;
}

}  // namespace

std::string keyName(std::int32_t code) {
    switch (code) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_BACKSPACE: return "deleteBack";
        case SDLK_ESCAPE: return "escape";
        case SDLK_TAB: return "tab";
        default: break;
    }
    // Keys that type a printable character are named by it; SDL reports the
    // character of the key without shift, letters lower-case.
    if (code > ' ' && code < 0x7F) return std::string(1, char(std::tolower(code)));
    std::string name = lowerCamel(SDL_GetKeyName(SDL_Keycode(code)));
    if (name.size() <= 1) name = "key" + std::to_string(code);  // unnamed or a non-ASCII character
    return name;
}

}  // namespace engine
