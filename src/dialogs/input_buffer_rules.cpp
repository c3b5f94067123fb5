#include "dialogs/input_buffer_rules.h"

namespace quill {

namespace {
// The number pad's digits ("keypad0" to "keypad9") type what the top row's do:
// a count typed on the pad is a count.
std::string topRowName(const std::string& keyName) {
    const std::string pad = "keypad";
    if (keyName.size() == pad.size() + 1 && keyName.compare(0, pad.size(), pad) == 0 &&
        keyName.back() >= '0' && keyName.back() <= '9')
        return std::string(1, keyName.back());
    return keyName;
}
}  // namespace

KeyEffect applyKeyToBuffer(std::string& buffer, const std::string& givenName) {
    const std::string keyName = topRowName(givenName);
    if (keyName == "enter") return KeyEffect::accept;
    if (keyName == "deleteBack" || keyName == "back" || keyName == "<<") {
        if (!buffer.empty()) buffer.pop_back();  // one byte, even of a longer letter
    } else if (keyName == "escape") {
        buffer.clear();
    } else if (keyName == "space") {
        buffer += ' ';
    } else if (keyName.size() > 1) {
        return KeyEffect::ignored;
    } else {
        buffer += keyName;  // one byte, or none for the empty name
    }
    return KeyEffect::edited;
}

}  // namespace quill
