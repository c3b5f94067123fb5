#pragma once
// The purchase scene's check of a typed count, with no scene around it: is it a
// count at all, and can the party pay for it.
#include <cstdint>
#include <string>

#include "core/value.h"

namespace quill {

enum class PurchaseVerdict {
    notANumber,     // empty, or a byte other than 0 to 9
    notEnoughGold,  // costs more than the gold held, or too large to hold exactly
    accepted,
};

struct PurchaseCheck {
    PurchaseVerdict verdict = PurchaseVerdict::notANumber;
    std::uint64_t count = 0;  // units; meaningful only when accepted
    std::uint64_t cost = 0;   // grams of gold; meaningful only when accepted
};

// A count or cost above the largest exact count could not be added or taken
// exactly, so it is refused as too expensive rather than wrapped or rounded.
using engine::largestExactCount;

// Checks `answer` (as typed) against `gold` grams held at `price` grams a unit.
// A cost equal to the gold is allowed; "0" is accepted and costs nothing.
PurchaseCheck checkPurchase(const std::string& answer, double gold, std::uint64_t price);

// A number of the store written as a whole number, as the shop texts show
// gold, prices and stock ("4000", not "4000.000000"); fractions are cut off
// towards zero.
std::string wholeNumberText(double value);

}  // namespace quill
