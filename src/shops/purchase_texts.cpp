/*
 * Builds each text in all three languages and returns the one that lang picks. The entries stand
 * in the order English, Japanese, Spanish, and nothing but their position ties a text to its
 * language. The ware's words arrive already in the right language, so callers must pick them with
 * the same lang. Texts for the console are lists of pieces ending in "^"; those for the input box
 * and the alert box are single strings without it.
 */
#include "shops/purchase_texts.h"

namespace quill {

namespace {
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
using Pieces = std::vector<std::string>;
}  // namespace

// The number of pieces differs: five in English and Spanish, four in Japanese, so callers must
// loop over the result. With gold "100" and price "30" the English opens with "^You have:100 grams
// of gold:^" and its third piece is "costs 30 grams of gold ^". Gold and price are both plain
// strings, so swapping them would still compile.
Pieces shopArrivalText(Language lang, const WareWords& ware, const std::string& gold, const std::string& price) {
    const std::string& item = ware.item;
    const std::string& unit = ware.unit;
    return PerLanguage<Pieces>{
        {"^You have:" + gold + " grams of gold:^", "^^Shop Item called " + quoted(item) + "^",
         "costs " + price + " grams of gold ^", "per " + quoted(unit) + ", how many ^",
         quoted(unit) + " do you want to buy?^"},
        {"^金" + gold + "グラムを持っている：^", "^^「" + item + "」と言うアイテムが^",
         unit + "が金" + price + "グラムする。^", unit + "何個買いたいのか？^"},
        {"^Tienes:" + gold + " gramos de oro:^", "^^El artículo llamado " + quoted(item) + "^",
         "cuesta " + price + " gramos de oro ^", "por cada " + unit + ", cuantos ^", unit + " quieres comprar?^"},
    }
        .pick(lang);
}

std::string itemCountPrompt(Language lang, const std::string& unit) {
    return PerLanguage<std::string>{"How many " + unit + " do you want to buy?:",
                                    "アイテム「" + unit + "」何個買いたい?:",
                                    "Cuantos " + unit + " quieres comprar?:"}
        .pick(lang);
}

Pieces notANumberText(Language lang, const std::string& unit) {
    return PerLanguage<Pieces>{{"^^Sorry, the number of " + unit + " must be a numeric value...^"},
                               {"^^すみません、" + unit + "の個数は数字じゃないといけないです…^"},
                               {"^^Perdon, el numero de " + unit + " tiene que ser un valor numerico...^"}}
        .pick(lang);
}

// Each inner pair of braces is one language's list of pieces, and the Japanese needs only one
// where the others have two.
Pieces notEnoughGoldText(Language lang) {
    return PerLanguage<Pieces>{{"^^Sorry, you don't have enough gold ^", "for that purchase...^"},
                               {"^^すみません、金がたりないです…^"},
                               {"^^Perdon, no tienes suficiente oro ^", "para hacer esa compra...^"}}
        .pick(lang);
}

std::string purchaseConfirmation(Language lang, const std::string& answer, const std::string& unit) {
    // The Japanese closes the unit word with an ASCII "]": the game's own text.
    return PerLanguage<std::string>{"You want to buy:" + answer + ", " + unit + " right?",
                                    "「" + unit + "]" + answer + "個でいいですね？",
                                    "Quieres comprar:" + answer + ", " + unit + " verdad?"}
        .pick(lang);
}

}  // namespace quill
