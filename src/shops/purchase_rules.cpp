#include "shops/purchase_rules.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "dialogs/helper_functions.h"

namespace quill {

namespace {
// The decimal digits read as a count, or nothing when it passes largestExactCount.
std::optional<std::uint64_t> readCount(const std::string& digits) {
    std::uint64_t count = 0;
    for (char c : digits) {
        count = count * 10 + std::uint64_t(c - '0');
        if (count > largestExactCount) return std::nullopt;  // checked each step: no wrap-around
    }
    return count;
}
}  // namespace

PurchaseCheck checkPurchase(const std::string& answer, double gold, std::uint64_t price) {
    if (!isInteger(answer)) return {PurchaseVerdict::notANumber};
    const std::optional<std::uint64_t> count = readCount(answer);
    if (!count) return {PurchaseVerdict::notEnoughGold};
    if (price != 0 && *count > largestExactCount / price) return {PurchaseVerdict::notEnoughGold};
    const std::uint64_t cost = *count * price;
    // Both sides are exact in a double here: the cost is at most 2^53.
    if (gold < double(cost)) return {PurchaseVerdict::notEnoughGold};
    return {PurchaseVerdict::accepted, *count, cost};
}

std::string wholeNumberText(double value) {
    if (!std::isfinite(value)) return "0";
    char text[400];  // enough for the largest double written out in full
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);  // + 0.0: no "-0"
    return text;
}

}  // namespace quill
