#pragma once
// What one key does to the input box's buffer, for the on-screen keys and the
// physical keyboard alike. Key names are the engine's ("enter", "deleteBack",
// "a", "-", ...); the buffer is edited by bytes and has no length limit.
#include <string>

namespace quill {

enum class KeyEffect {
    accept,   // "enter": the box closes and hands the buffer over; the buffer is untouched
    edited,   // the buffer may have changed: show it again
    ignored,  // a key with a longer name (shift, arrows, ...): nothing, not even a refresh
};

// Applies `keyName` to `buffer` in the input box's order: enter, the three
// deleting names, escape, space, other long names, then any one-byte name.
// The empty name changes nothing but still asks for a refresh.
KeyEffect applyKeyToBuffer(std::string& buffer, const std::string& keyName);

}  // namespace quill
