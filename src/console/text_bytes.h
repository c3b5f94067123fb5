#pragma once
// Byte-level text helpers of the console. Texts are UTF-8 byte strings and every
// length and position counts bytes; none of these validate UTF-8.
#include <string>
#include <string_view>
#include <utility>

namespace quill {

// How many bytes make the next character of `rest`: three for a character of
// the Japanese layout (`wide`), else one; fewer only at the end of the text.
std::size_t characterBytes(std::string_view rest, bool wide);
// The first byte of text, and the rest (both empty for an empty text).
std::pair<std::string, std::string> treatAsAscii(const std::string& text);
// The first three bytes of text (fewer if it is shorter), and the rest.
std::pair<std::string, std::string> treatAsUTF8(const std::string& text);
// The Japanese slow print's test on the text being printed: true when its first
// byte is below 148 (not 128; the game's converted texts hold only three-byte
// characters and "^", for which both thresholds agree). True for an empty text.
bool isAscii(std::string_view textBeingPrinted);
// True when text is not empty and its first byte is 0 to 127.
bool isAscii2(const std::string& text);
// 0.5 when the first byte is below 128, else 1; 0 for an empty text.
double getCharWidth(const std::string& text);
// The width of text in full cells: 0.5 per single-byte character, 1 per other one.
double getStringWidth(const std::string& text);

// The full-width conversion of the Japanese layout, byte by byte: the space becomes
// U+3000, every printable ASCII byte except "^" its full-width form (U+FF01 to
// U+FF5E); "^", control bytes and bytes of 0x80 and above pass unchanged.
// `replaceStringOfRomajiWithDoubleWidthCHaracters2`: the game's own name, capitals
// and the 2 included, kept.
std::string replaceStringOfRomajiWithDoubleWidthCHaracters2(const std::string& text);

}  // namespace quill
