#pragma once
// The purchase scene's words in the three languages, as pieces to queue on the
// console (each ends with the spare character the slow print never shows) or as
// whole texts for the input box and the alert box, in the language `lang`.
#include <string>
#include <vector>

#include "game/language.h"

namespace quill {

// What the arrival text, the prompt and the messages say about one ware.
struct WareWords {
    std::string item;  // the ware's name in the language shown
    std::string unit;  // its unit word in the language shown
    bool operator==(const WareWords&) const = default;
};

// The arrival text, one piece per line: the gold held, the ware and its price.
// gold and price are already written as whole numbers.
std::vector<std::string> shopArrivalText(Language lang, const WareWords& ware, const std::string& gold,
                                         const std::string& price);
// The input box's question for the count.
std::string itemCountPrompt(Language lang, const std::string& unit);
// The refusals: the answer is not a count; the party cannot pay for it.
std::vector<std::string> notANumberText(Language lang, const std::string& unit);
std::vector<std::string> notEnoughGoldText(Language lang);
// The alert box's question; repeats the answer as typed ("007" stays "007").
std::string purchaseConfirmation(Language lang, const std::string& answer, const std::string& unit);

}  // namespace quill
