#pragma once
// Small text checks shared by the prompt and purchase screens. Texts are bytes.
#include <string>

namespace quill {

// `text` with its first byte raised when it is a lower-case a to z; otherwise
// unchanged (a leading digit, capital or multi-byte letter stays as it is).
std::string firstToUpper(const std::string& text);

// True when `text` is not empty and holds only the digits 0 to 9 ("007" is one;
// "-5", "1.5" and " 5" are not).
bool isInteger(const std::string& text);

}  // namespace quill
