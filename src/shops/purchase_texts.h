#pragma once
// The purchase scene's words in the three languages, as pieces to queue on the
// console (each ends with the spare character the slow print never shows) or as
// whole texts for the input box and the alert box. `lang` is "EN", "JP" or "ES".
#include <optional>
#include <string>
#include <vector>

namespace quill {

// "EN", "JP" or "ES" for "English", "Japanese", "Spanish"; nothing otherwise.
std::optional<std::string> shopLanguageCode(const std::string& language);

// What the arrival text, the prompt and the messages say about one ware.
struct WareWords {
    std::string item;  // the ware's name in the language shown
    std::string unit;  // its unit word in the language shown
};

// The arrival text, one piece per line: the gold held, the ware and its price.
// gold and price are already written as whole numbers.
std::vector<std::string> shopArrivalText(const std::string& lang, const WareWords& ware, const std::string& gold,
                                         const std::string& price);
// The input box's question for the count.
std::string itemCountPrompt(const std::string& lang, const std::string& unit);
// The refusals: the answer is not a count; the party cannot pay for it.
std::vector<std::string> notANumberText(const std::string& lang, const std::string& unit);
std::vector<std::string> notEnoughGoldText(const std::string& lang);
// The alert box's question; repeats the answer as typed ("007" stays "007").
std::string purchaseConfirmation(const std::string& lang, const std::string& answer, const std::string& unit);

}  // namespace quill
