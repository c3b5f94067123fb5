/*
 * Builds the report by joining the unicorn line, one line per heroine and the supplies, in that
 * order. Each line is put together in the requested language from values read at the time of the
 * call, and nothing in the store is changed.
 */
#include "journey/status_report.h"

#include <cmath>

#include "game/store_keys.h"
#include "journey/journey_texts.h"
#include "journey/party.h"

namespace quill {

namespace {
std::string num(double n) { return formatNumber(n); }

std::string unicornLine(engine::Store& store, double pace, const engine::List& unicorns, const std::string& lang) {
    const std::string n = num(store.get(keys::NumberOfUnicorns).number());
    const std::string p = num(pace);
    // The empty test must come first, since back() on an empty list is undefined. Rounding down
    // means 57.9 shows as 57, and a living unicorn with 0.4 left shows 0.
    const std::string h = num(unicorns.empty() ? 0 : std::floor(unicorns.back().field("hp").number()));
    // The count comes from the store, not from the list's size, because the list is capped and
    // keeps its dead. All three texts are built before one is picked.
    return PerLanguage<std::string>{"#unicorns:" + n + " speed:" + p + " unicorn HP:" + h + "^",
                                    "ユニコーンの数は" + n + " 速さは" + p + " ユニコーンのHP:" + h + "^",
                                    "# de unicornios:" + n + " velocidad:" + p + " HP de los unicornios:" + h + "^"}
        .pick(languageOrEnglish(lang));
}

std::string heroineLine(const engine::RecordPtr& h, const std::string& lang) {
    std::string line = heroineName(h);
    // Death ends the line early, so a dead heroine shows neither a curse nor her HP and MP,
    // whereas a cursed one shows both after the notice.
    if (!isAlive(h)) return line + pickText(lang, " is dead.^", "が死んだ。^", " ha muerto.^");
    if (isCursed(h)) line += pickText(lang, " is cursed.", "が呪われてる。", " esta maldecida.");
    return line + " HP:" + num(heroineHP(h)) + " MP:" + num(heroineMP(h)) + "^";
}

std::string suppliesLine(engine::Store& store, const std::string& lang) {
    const std::string g = num(store.get(keys::gold).number()), hp = num(store.get(keys::HPpotions).number()),
                      mp = num(store.get(keys::MPpotions).number()), f = num(store.get(keys::KGofFood).number());
    // The potion counts run on into the next label, as they always have.
    return PerLanguage<std::string>{
        "Gold:" + g + " grams.^HP potions:" + hp + "MP potions:" + mp + "^Food:" + f + "KG.",
        "金：" + g + "グラム。^HPポーション：" + hp + "MPポーション：" + mp + "^食料：" + f + "KG.",
        "oro:" + g + " gramos.^pociones de HP:" + hp + "pociones de MP:" + mp + "^Comida:" + f + "KG."}
        .pick(languageOrEnglish(lang));
}
}  // namespace

std::string statusText(engine::Store& store, double pace, const engine::List& unicorns, const std::string& language) {
    std::string text = unicornLine(store, pace, unicorns, language);
    // Heroines are numbered from 1, so the loop includes partySize itself.
    for (int i = 1; i <= partySize; ++i) text += heroineLine(heroine(store, i), language);
    return text + suppliesLine(store, language);
}

}  // namespace quill
