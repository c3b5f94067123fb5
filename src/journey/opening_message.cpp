/*
 * Chooses the opening text for the language and feeds it to the console piece by piece. The pieces
 * are queued first, and a last slow print with empty text carries the callback that brings up the
 * controls, so the callback is tied to no single piece.
 */
#include "journey/opening_message.h"

#include "game/language.h"

namespace quill {

// The lists are static, so the returned reference stays valid after the call. Their lengths differ
// (11 pieces in English and Spanish, 12 in Japanese), so a caller must loop over the list and not
// count on a fixed number.
const std::vector<std::string>& openingPieces(const std::string& language) {
    static const std::vector<std::string> en = {
        "^Stear the caravan carefully, ^",
        "Follow the red line.^",
        "Set the unicorn running speed.^",
        "Come to a complete stop ^to restore HP of the unicorns.^",
        "If you run out of food, go hunting^",
        "If you run out of unicorns, you can ^",
        "tame a wild unicorn.^",
        "Use potions wisely.^",
        "You must reach \"The valley of ^",
        "enternity\" before the \"Northern ^",
        "Tundra\" freezes over....",
    };
    static const std::vector<std::string> jp = {
        "^気をつけて馬車をひいて、 ^",
        "赤い線に添って移動して。^",
        "ユニコーンの走る速度をセットして。^",
        "ユニコーンのHPを回復するため、^",
        "こまめに馬車を完全に止めて。^",
        "食べ物が切れたら、狩猟して。^",
        "ユニコーンが死んだら、^",
        "野生のユニコーンを飼いならして。^",
        "ポーションを上手く使って。^",
        "「北のツンドラ」が凍る前に、^",
        "\"The valley of enternity\"に^",
        "着かなきゃいけない。。。。",
    };
    static const std::vector<std::string> es = {
        "^Maneja el timon de la caravans con^",
        "cuidado, Sigue la linea roja.^",
        "Tu decides la ^velocidad de los unicornios^",
        "Descansa para reponer ^el HP de los unicornios.^",
        "Si se te acaba la comida, ve de caseria.^",
        "Si se te acaban los unicornios, ^",
        "puedes domar unicornios salvajes.^",
        "Usa tus pociones sabiamente.^",
        "Tienes que llegar a \"The valley of ^",
        "enternity\" de que la \"Northern ^",
        "Tundra\" antes de que se conjele....",
    };
    static const PerLanguage<const std::vector<std::string>*> pieces{&en, &jp, &es};
    return *pieces.pick(languageOrEnglish(language));
}

void gameStart(Journey& j) {
    // A message already queued in this build (the missing start point) gives way
    // to the opening message at once.
    j.console.RESETQUE();
    for (const std::string& piece : openingPieces(j.language())) j.console.QUESLOWPRINT(piece);
    // The callback keeps a reference to the journey and is meant to run after this function has
    // returned, hence the guard around it.
    j.console.SLOWPRINT(quickMessageDelayMs, "", j.guarded([&j] { j.showControls(); }));
    j.refreshControls();
}

}  // namespace quill
