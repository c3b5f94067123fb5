#include "shops/purchase_texts.h"

namespace quill {

namespace {
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

std::optional<std::string> shopLanguageCode(const std::string& language) {
    if (language == "English") return "EN";
    if (language == "Japanese") return "JP";
    if (language == "Spanish") return "ES";
    return std::nullopt;
}

std::vector<std::string> shopArrivalText(const std::string& lang, const WareWords& ware, const std::string& gold,
                                         const std::string& price) {
    const std::string& item = ware.item;
    const std::string& unit = ware.unit;
    if (lang == "JP")
        return {"^金" + gold + "グラムを持っている：^", "^^「" + item + "」と言うアイテムが^",
                unit + "が金" + price + "グラムする。^", unit + "何個買いたいのか？^"};
    if (lang == "ES")
        return {"^Tienes:" + gold + " gramos de oro:^", "^^El artículo llamado " + quoted(item) + "^",
                "cuesta " + price + " gramos de oro ^", "por cada " + unit + ", cuantos ^",
                unit + " quieres comprar?^"};
    return {"^You have:" + gold + " grams of gold:^", "^^Shop Item called " + quoted(item) + "^",
            "costs " + price + " grams of gold ^", "per " + quoted(unit) + ", how many ^",
            quoted(unit) + " do you want to buy?^"};
}

std::string itemCountPrompt(const std::string& lang, const std::string& unit) {
    if (lang == "JP") return "アイテム「" + unit + "」何個買いたい?:";
    if (lang == "ES") return "Cuantos " + unit + " quieres comprar?:";
    return "How many " + unit + " do you want to buy?:";
}

std::vector<std::string> notANumberText(const std::string& lang, const std::string& unit) {
    if (lang == "JP") return {"^^すみません、" + unit + "の個数は数字じゃないといけないです…^"};
    if (lang == "ES") return {"^^Perdon, el numero de " + unit + " tiene que ser un valor numerico...^"};
    return {"^^Sorry, the number of " + unit + " must be a numeric value...^"};
}

std::vector<std::string> notEnoughGoldText(const std::string& lang) {
    if (lang == "JP") return {"^^すみません、金がたりないです…^"};
    if (lang == "ES") return {"^^Perdon, no tienes suficiente oro ^", "para hacer esa compra...^"};
    return {"^^Sorry, you don't have enough gold ^", "for that purchase...^"};
}

std::string purchaseConfirmation(const std::string& lang, const std::string& answer, const std::string& unit) {
    // The Japanese closes the unit word with an ASCII "]": the game's own text.
    if (lang == "JP") return "「" + unit + "]" + answer + "個でいいですね？";
    if (lang == "ES") return "Quieres comprar:" + answer + ", " + unit + " verdad?";
    return "You want to buy:" + answer + ", " + unit + " right?";
}

}  // namespace quill
