#include "dialogs/input_buffer_rules.h"

namespace quill {

KeyEffect applyKeyToBuffer(std::string& buffer, const std::string& keyName) {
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
