#pragma once
// Texts may hold broken UTF-8 (a console row can end in half of a two-byte letter
// that a wrap split). Answers must still be valid JSON, so each byte that is not
// part of a well-formed sequence becomes U+FFFD, one replacement per byte.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

std::string sanitizeUtf8(std::string_view text);

// Every string and key in `j`, sanitised in place.
void sanitizeJsonStrings(nlohmann::json& j);

}  // namespace engine
