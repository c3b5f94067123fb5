#pragma once
// What a robbery may take: a quarter of the stock, rounded to the nearest whole
// number with halves going up, at least 1 (see docs/journey.md: a stock of 1 is
// taken whole, since a quarter of it would leave nothing to draw).
#include <array>
#include <string>

namespace quill {

// The most a robbery takes of n (n > 0). A stock whose share passes the range
// of a draw (2^31 - 1) gives that largest value: no rule converts a double to
// an int it does not fit.
int robberyCeiling(double n);

// The most a robbery of the whole stock takes of n (n > 0): n, at least 1 and
// at most the largest value of a draw.
int wholeStockCeiling(double n);

struct RobberyKind {
    const char* key;  // the store key robbed
    const char* en;   // message halves around the amount
    const char* enAfter;
    const char* jpAfter;  // the Japanese message starts with the amount
    const char* es;
    const char* esAfter;
};

// gold, HP potions, MP potions, food: the order of the draw 1 to 4.
const std::array<RobberyKind, 4>& robberyKinds();

// The message of a robbery of k of a kind in the language.
std::string robberyMessage(const RobberyKind& kind, int k, const std::string& language);

}  // namespace quill
