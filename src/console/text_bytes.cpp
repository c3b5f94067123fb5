/*
 * Splits, measures and converts UTF-8 strings from byte values alone, keeping no state between
 * calls. Both splitters take their cut from characterBytes, so the two halves joined give the
 * input back. Widths are in full cells, and the full-width conversion turns one input byte into
 * either three bytes or the same byte.
 */
#include "console/text_bytes.h"

#include <algorithm>

namespace quill {

namespace {

// The cast matters where char is signed: byte 0xE3 would otherwise compare as negative and pass
// for ASCII.
unsigned firstByte(const std::string& text) { return static_cast<unsigned char>(text[0]); }

// UTF-8 bytes of a code point from U+0800 to U+FFFF.
void appendThreeByteCodePoint(std::string& out, unsigned cp) {
    // U+FF21 gives 0xEF, 0xBC, 0xA1: the top four bits, then six, then six.
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
}

// Bytes taken by a character whose first byte is b (b >= 128).
std::size_t multiByteStep(unsigned b) {
    if (b >= 192 && b <= 223) return 2;
    if (b >= 224 && b <= 239) return 3;
    if (b >= 240 && b <= 247) return 4;
    return 1;  // a stray continuation byte or an invalid lead byte
}

}  // namespace

std::size_t characterBytes(std::string_view rest, bool wide) {
    // The cap keeps the result within the text, so substr(n) in the splitters cannot throw.
    return std::min<std::size_t>(wide ? 3 : 1, rest.size());
}

std::pair<std::string, std::string> treatAsAscii(const std::string& text) {
    const std::size_t n = characterBytes(text, false);
    return {text.substr(0, n), text.substr(n)};
}

std::pair<std::string, std::string> treatAsUTF8(const std::string& text) {
    const std::size_t n = characterBytes(text, true);
    return {text.substr(0, n), text.substr(n)};
}

bool isAscii(std::string_view textBeingPrinted) {
    return textBeingPrinted.empty() || static_cast<unsigned char>(textBeingPrinted[0]) < 148;
}

bool isAscii2(const std::string& text) { return !text.empty() && firstByte(text) <= 127; }

double getCharWidth(const std::string& text) {
    if (text.empty()) return 0;
    return firstByte(text) < 128 ? 0.5 : 1;
}

double getStringWidth(const std::string& text) {
    double width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned b = static_cast<unsigned char>(text[i]);
        if (b < 128) {
            width += 0.5;
            i += 1;
        } else {
            width += 1;
            // For a character cut off at the end this can step past size(); the loop test then
            // ends the count, with the partial character counted as 1.
            i += multiByteStep(b);
        }
    }
    return width;
}

std::string replaceStringOfRomajiWithDoubleWidthCHaracters2(const std::string& text) {
    constexpr unsigned ideographicSpace = 0x3000;
    constexpr unsigned fullWidthOffset = 0xFEE0;
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        const unsigned b = static_cast<unsigned char>(c);
        if (b == 0x20) {
            appendThreeByteCodePoint(out, ideographicSpace);
        } else if (b >= 0x21 && b <= 0x7E && b != '^') {  // "^" stays the line-break mark
            // "A" is 0x41, and 0x41 + 0xFEE0 = U+FF21.
            appendThreeByteCodePoint(out, b + fullWidthOffset);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace quill
