// The count check and cost of a purchase, and how the shop writes numbers.
#include <gtest/gtest.h>

#include "shops/purchase_rules.h"

namespace {

using quill::checkPurchase;
using quill::PurchaseVerdict;
using V = PurchaseVerdict;

// count and cost have defaults so that the rows of refused answers can leave them out.
struct CheckCase {
    const char* name;
    const char* answer;
    double gold;
    std::uint64_t price;
    PurchaseVerdict verdict;
    std::uint64_t count = 0, cost = 0;  // when accepted
};

class PurchaseCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PurchaseCheckTable, GivesItsVerdictCountAndCost) {
    const CheckCase c = GetParam();
    const quill::PurchaseCheck got = checkPurchase(c.answer, c.gold, c.price);
    EXPECT_EQ(got.verdict, c.verdict);
    // What a refused check holds in count and cost is not part of the contract tested here.
    if (c.verdict == V::accepted) {
        EXPECT_EQ(got.count, c.count);
        EXPECT_EQ(got.cost, c.cost);
    }
}

// The form of the answer is judged before its size: anything but plain digits is notANumber, and
// twenty digits are a number that is too large to pay for. 2^64 would wrap to 0 in 64 bits and
// pass as free, so it must be caught. 900719925474100 at price 10 costs 9007199254741000, 8 past
// the largest exact count, and is refused despite 1e30 gold. A count past that limit is refused
// even at price 0. Length alone does not matter: leading zeros before a 3 still give 3.
INSTANTIATE_TEST_SUITE_P(
    PurchaseCheckCases, PurchaseCheckTable,
    ::testing::Values(
        CheckCase{"costEqualToGold", "10", 100, 10, V::accepted, 10, 100},
        CheckCase{"oneGramShort", "11", 100, 10, V::notEnoughGold},
        CheckCase{"zeroCostsNothing", "0", 0, 100, V::accepted, 0, 0},
        CheckCase{"leadingZeros", "007", 4000, 50, V::accepted, 7, 350},
        CheckCase{"noGoldRefusesOne", "1", 0, 10, V::notEnoughGold},
        CheckCase{"empty", "", 4000, 10, V::notANumber},
        CheckCase{"minus", "-5", 4000, 10, V::notANumber},
        CheckCase{"decimalPoint", "1.5", 4000, 10, V::notANumber},
        CheckCase{"blankAfter", "5 ", 4000, 10, V::notANumber},
        CheckCase{"blankBefore", " 5", 4000, 10, V::notANumber},
        CheckCase{"blankBetween", "1 2", 4000, 10, V::notANumber},
        CheckCase{"letter", "5kg", 4000, 10, V::notANumber},
        CheckCase{"fullWidthDigit", "\xef\xbc\x95", 4000, 10, V::notANumber},  // "５"
        CheckCase{"inputUnsetTyped", "input unset", 4000, 10, V::notANumber},
        CheckCase{"twentyDigits", "12345678901234567890", 1e30, 10, V::notEnoughGold},
        CheckCase{"wrapsToZeroIn64Bits", "18446744073709551616", 1e30, 1, V::notEnoughGold},  // 2^64
        CheckCase{"costPastExactEvenAtPriceOne", "9007199254740993", 1e30, 1, V::notEnoughGold},
        CheckCase{"largestExactCountAtPriceOne", "9007199254740992", 1e30, 1, V::accepted, 9007199254740992ull,
                  9007199254740992ull},
        CheckCase{"costPastExact", "900719925474100", 1e30, 10, V::notEnoughGold},
        CheckCase{"hugeCountAtPriceZero", "99999999999999999999", 0, 0, V::notEnoughGold},
        CheckCase{"manyZerosStillSmall", "0000000000000000000000000003", 30, 10, V::accepted, 3, 30},
        CheckCase{"negativeGold", "0", -10, 10, V::notEnoughGold}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction is cut towards zero, so -3.7 gives "-3" and -0.5 gives "0" without a minus sign.
// 1e20 does not fit a 64-bit integer and must still come out in full digits, with no exponent.
TEST(WholeNumberText, WritesTheWholePartWithoutFraction) {
    const std::pair<double, const char*> cases[] = {
        {4000, "4000"}, {0, "0"}, {-0.5, "0"}, {12.9, "12"}, {-3.7, "-3"}, {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(quill::wholeNumberText(value), text) << value;
}

}  // namespace
