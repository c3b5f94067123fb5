/*
 * Supplies the narration for each kind of place as a list of pieces that the scene queues in
 * order. landmarkPieces selects by kind, and `pick` then selects the language. The endings are put
 * together from two parts, their own lines followed by credits that both endings share. In these
 * texts ^ is a line break.
 */
#include "landmarks/landmark_texts.h"

namespace quill {

namespace {

using Pieces = std::vector<std::string>;

// Takes the lists in the order English, Japanese, Spanish, since they fill PerLanguage by
// position. The lists need not be equally long, as only the chosen one is returned.
Pieces pick(Language language, Pieces en, Pieces jp, Pieces es) {
    return PerLanguage<Pieces>{std::move(en), std::move(jp), std::move(es)}.pick(language);
}

Pieces frozenTundra(Language language) {
    return pick(language,
                {"The trip took more than 14 days, the Northen Tundra froze over,^",
                 "You can't reach yoru destination^^^         GAME OVER^"},
                {"旅は14日間以上掛かったから、ツンドラが凍って通れないんだ、^",
                 "目的にたどり着けない。^^^         GAME OVER^"},
                {"El viaje tardo mas de 14 dias, La Tundra del Norte se congelo,^",
                 "No puedes alcanzar tu destino.^^^         GAME OVER^"});
}

// The endings' lines. The console's Latin grid wraps in the middle of a word, so
// the English and Spanish lines carry their own breaks within its 40 columns;
// the Japanese grid wraps between any two characters and needs none. Every line
// after the first starts with the two breaks that end the one before it, so the
// credits stand one empty line apart; the whole roll scrolls up as it prints.
Pieces endingLines(Language language, bool main) {
    // `main` changes the second and third pieces; the greeting is common to both endings. As an
    // example of the breaks, the English wish is split into rows of 29 and 35 characters, which
    // would not fit in 40 columns as one row. The third piece has no break at its end, because the
    // credits begin with two.
    return pick(language,
                {"Congratulations!^",
                 main ? "Her deepest wish was that her^companions come back from the dead.^"
                      : "You are someone who thinks outside^the box!^",
                 main ? "They are brought back to life, and^they all live happily ever after."
                      : "Now you live a slow life on the beach^of the south-eastern peninsula."},
                {"おめでとうございます!^",
                 main ? "彼女の一番の願いは、仲間たちが死から戻ってくることだった。^"
                      : "あなたは型にはまらない考え方ができる人だ！^",
                 main ? "仲間たちは生き返り、みんな幸せに暮らしました。"
                      : "今は南東の半島の浜辺で、スローライフを送っている。"},
                {"Felicidades!^",
                 main ? "Su deseo mas profundo era que sus^companeras volvieran de la muerte.^"
                      : "Eres alguien que piensa fuera de^lo comun!^",
                 main ? "Todas vuelven a la vida, y viven^felices para siempre."
                      : "Ahora vives una vida tranquila en la^playa de la peninsula del sureste."});
}

// Each piece opens with its own two breaks, so a credit can be added or taken out without touching
// its neighbours. The last piece also ends in a break, which serves as the spare character of the
// roll.
Pieces credits(Language language) {
    return pick(language,
                {"^^Game design, programming and rights^The Quillmarsh team", "^^Graphics & characters: Quillmarsh art",
                 "^^Sound effects & music: Quillmarsh audio", "^^        END.^"},
                {"^^ゲームデザイン・プログラミング・権利^クイルマーシュ・チーム", "^^絵とキャラクター：クイルマーシュ",
                 "^^効果音と音楽：クイルマーシュ", "^^        END.^"},
                {"^^Diseno, programacion y derechos^El equipo Quillmarsh", "^^Graficos y personajes: Quillmarsh Arte",
                 "^^Efectos y musica: Quillmarsh Sonido", "^^        FIN.^"});
}

Pieces ending(Language language, bool main) {
    Pieces all = endingLines(language, main);
    // The list returned by credits lives until the loop ends and belongs to nobody else, so its
    // strings can be moved out. The result is seven pieces: three ending lines and four credits.
    for (std::string& line : credits(language)) all.push_back(std::move(line));
    return all;
}

}  // namespace

std::vector<std::string> landmarkPieces(LandmarkKind kind, Language language) {
    switch (kind) {
        case LandmarkKind::mainEnding:
            return ending(language, true);
        case LandmarkKind::alternateEnding:
            return ending(language, false);
        case LandmarkKind::mountain1:
            return pick(language, {"Welcome to Maelstrom Peak!^"}, {"Maelstrom\u3000Peakにようこそ!^"},
                        {"Bienvenida a Maelstrom Peak!^"});
        case LandmarkKind::mountain2:
            return pick(language, {"Welcome to Evermist Hills!^"}, {"Evermist\u3000Hillsにようこそ!^"},
                        {"Bienvenida a Evermist Hills!^"});
        case LandmarkKind::mountain3:
            return pick(language, {"Welcome to Enchanted Spires!^"}, {"Enchanted Spiresにようこそ!^"},
                        {"Bienvenida a Enchanted Spires!^"});
        case LandmarkKind::frozenTundra:
            return frozenTundra(language);
        // The scene queues the text from fightLandmarkBattle instead and does not ask for pieces
        // in that case.
        case LandmarkKind::goblinBattle:
            return {};
        case LandmarkKind::none:
            break;
    }
    // Reached for `none`, so a picture that is not in the table still prints something and the
    // player still gets the Continue.
    return pick(language, {"Erorr, landmark not found.^"}, {"Erorr, landmark not found.^"},
                {"Erorr, landmark not found ES.^"});
}

}  // namespace quill
