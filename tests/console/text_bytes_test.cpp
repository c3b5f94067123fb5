/*
 * Checks the byte-level helpers that convert, split and measure console text. The conversion
 * widens printable ASCII and lets other bytes through, and the splitters cut off a fixed number of
 * bytes. Widths are counted in full cells, with an ASCII character taking half of one.
 */
#include "console/text_bytes.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

struct ConversionCase {
    std::string in, out;
};

class FullWidthConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(FullWidthConversion, ConvertsEachByteOnItsOwn) {
    EXPECT_EQ(replaceStringOfRomajiWithDoubleWidthCHaracters2(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullWidthConversion,
    ::testing::Values(ConversionCase{"abc 123", "ａｂｃ　１２３"},
                      ConversionCase{"!0Aa~", "！０Ａａ～"},
                      ConversionCase{"Hi^there", "Ｈｉ^ｔｈｅｒｅ"},      // "^" stays the line-break mark
                      ConversionCase{"金3000", "金３０００"},              // multi-byte characters pass
                      ConversionCase{"a\nb", "ａ\nｂ"},                    // control bytes pass
                      ConversionCase{"ñ", "ñ"},
                      ConversionCase{"", ""}));

// Full-width forms and the ideographic space take three bytes in UTF-8. treatAsUTF8 cuts three
// bytes at a time, so a replacement of another length would be split in the wrong place.
TEST(FullWidthConversion, EveryReplacementIsThreeBytes) {
    for (int b = 0x20; b <= 0x7E; ++b) {
        if (b == '^') continue;
        EXPECT_EQ(replaceStringOfRomajiWithDoubleWidthCHaracters2(std::string(1, char(b))).size(), 3u) << b;
    }
}

TEST(TextBytes, SplitsOffTheFirstByteOrThreeBytes) {
    EXPECT_EQ(treatAsAscii("abc"), std::make_pair(std::string("a"), std::string("bc")));
    EXPECT_EQ(treatAsAscii(""), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(treatAsUTF8("日本"), std::make_pair(std::string("日"), std::string("本")));
    // ASCII gets no special treatment here: fewer than three bytes come back whole, with an empty
    // rest.
    EXPECT_EQ(treatAsUTF8("ab"), std::make_pair(std::string("ab"), std::string()));
}

// ascii and ascii2 hold the answers of two tests with different limits: isAscii accepts a first
// byte below 148, isAscii2 one below 128.
struct ByteTestCase {
    std::string text;
    bool ascii, ascii2;
    double charWidth;
};

class FirstByteTests : public ::testing::TestWithParam<ByteTestCase> {};

// getCharWidth goes with the stricter limit: byte 0x80 passes isAscii yet is a full cell wide. An
// empty text passes isAscii, fails isAscii2 and has no width.
TEST_P(FirstByteTests, ReadTheFirstByte) {
    const auto& c = GetParam();
    EXPECT_EQ(isAscii(c.text), c.ascii);
    EXPECT_EQ(isAscii2(c.text), c.ascii2);
    EXPECT_EQ(getCharWidth(c.text), c.charWidth);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstByteTests,
                         ::testing::Values(ByteTestCase{"a", true, true, 0.5},
                                           ByteTestCase{"\x7F", true, true, 0.5},
                                           ByteTestCase{"\x80", true, false, 1},    // below 148, not below 128
                                           ByteTestCase{"\x93", true, false, 1},
                                           ByteTestCase{"\x94", false, false, 1},  // 148
                                           ByteTestCase{"日", false, false, 1},
                                           ByteTestCase{"ñ", false, false, 1},
                                           ByteTestCase{"", true, false, 0}));

struct WidthCase {
    std::string text;
    double width;
};

class StringWidth : public ::testing::TestWithParam<WidthCase> {};

// The sum steps by whole characters: "日本a" gives 1 + 1 + 0.5 = 2.5, and a four-byte character
// counts once, as 1.
TEST_P(StringWidth, CountsHalfAndFullCells) { EXPECT_EQ(getStringWidth(GetParam().text), GetParam().width); }

INSTANTIATE_TEST_SUITE_P(Cases, StringWidth,
                         ::testing::Values(WidthCase{"", 0}, WidthCase{"abcd", 2}, WidthCase{"ñ", 1},
                                           WidthCase{"日本a", 2.5}, WidthCase{"\xF0\x9F\x98\x80", 1},
                                           WidthCase{"\x80\x80", 2},  // stray bytes step one at a time
                                           WidthCase{"ａｂｃ　", 4}));

}  // namespace
}  // namespace quill
