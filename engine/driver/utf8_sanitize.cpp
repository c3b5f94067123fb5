/*
 * Turns text that may hold broken bytes into well-formed UTF-8, alone or throughout a JSON value.
 * sanitizeUtf8 walks the text and asks sequenceLength at each position whether to copy a sequence
 * or replace one byte. sanitizeJsonStrings recurses through arrays and objects down to the
 * strings; numbers, booleans and null stay as they are.
 */
#include "driver/utf8_sanitize.h"

namespace engine {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at text[i], or 0 if there is none.
// Follows the table of well-formed byte sequences: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) len = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        // E0 80 80 would be an overlong U+0000 and ED A0 80 the surrogate U+D800, so these lead
        // bytes narrow the second byte's range.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}

}  // namespace

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = sequenceLength(text, i);
        // Only one byte is skipped, so the next may start a good sequence: E2 82 41 gives two
        // replacements, then "A".
        if (len == 0) {
            out += replacement;
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

void sanitizeJsonStrings(nlohmann::json& j) {
    if (j.is_string()) {
        j = sanitizeUtf8(j.get_ref<const std::string&>());
    } else if (j.is_array()) {
        for (auto& element : j) sanitizeJsonStrings(element);
    } else if (j.is_object()) {
        // Keys cannot be changed while iterating, so the object is rebuilt. If two keys become
        // equal, the later value wins.
        nlohmann::json clean = nlohmann::json::object();
        for (auto it = j.begin(); it != j.end(); ++it) {
            nlohmann::json value = it.value();
            sanitizeJsonStrings(value);
            clean[sanitizeUtf8(it.key())] = std::move(value);
        }
        j = std::move(clean);
    }
}

}  // namespace engine
