/*
 * Turns a BattleLine and the two names into one finished sentence in the chosen language.
 * battleLine is the entry point: it builds the lines that belong to the party itself, and passes
 * the others to a helper for the warrior or for the priestess with just the name that helper
 * needs. The helpers and battleLine all choose the language through pickText. In these texts ^ is
 * a line break.
 */
#include "landmarks/goblin_battle_texts.h"

#include <utility>


namespace quill {

namespace {

// The three texts must come in the order English, Japanese, Spanish, because they fill PerLanguage
// by position. All three are built on each call, names included, before one is picked.
std::string pickText(Language language, std::string en, std::string jp, std::string es) {
    return PerLanguage<std::string>{std::move(en), std::move(jp), std::move(es)}.pick(language);
}

// Expects one of the three warrior lines. The default branch is the success text, so any other
// value passed here would also tell of a victory.
std::string warriorLine(BattleLine line, Language language, const std::string& w) {
    switch (line) {
        case BattleLine::warriorNoMP:
            return pickText(language, w + "does not have 30 MP, so she cannot cast her control spell^",
                            w + "が３０MPがないから、コントールのおまじないが出来ない。^",
                            w + " no tiene 30 MP, no puede lanzar su hechizo de control^");
        case BattleLine::warriorFails:
            return pickText(language, w + "'s spell has failed, and she dies.^",
                            w + "のおまじないが失敗した。彼女が死んじゃう。^",
                            "El hechizo de " + w + " ha fallado, y ella se muere.^");
        default:
            // Reached for warriorSucceeds. Keeping it as the default means each path returns a
            // string.
            return pickText(language,
                            w + " holds her swrods up and casts her control spell and the goblin walks away.^",
                            w + "がソードを振り上げる。コントロールのおまじないを唱え、ゴブリンが歩いて帰る。^",
                            w + " sube su espada al cielo y lanza su hechizo de control, el duende se va caminando.^");
    }
}

// Same pattern as warriorLine, but here the default is a defeat: it serves priestessDead, which
// has no case of its own.
std::string priestessLine(BattleLine line, Language language, const std::string& p) {
    switch (line) {
        case BattleLine::priestessNoMP:
            return pickText(
                language,
                p + "does not have 30 MP, so she cannot cast divine light spell, the angry goblin atatcks and you die.^",
                p + "が３０MPを持ってないから、聖なる光のおまじないが出せない。怒ったゴブリンが攻撃して、全チームが死ぬ。^",
                p + " no tiene 30 MP, asi que no puede hacer el hechizo de luz Divina. el duende furioso attaca y mueres.^");
        case BattleLine::priestessFails:
            return pickText(language, p + "'s divine light spell fails, the angry goblin atatcks and you die.^",
                            p + "の聖なる光のおまじないは失敗した。怒ったゴブリンが攻撃して、全チームが死ぬ。^",
                            p + " el hechizo de la luz Divina falla, el duende furioso ataca y mueres.^");
        case BattleLine::priestessSucceeds:
            return pickText(
                language,
                p + " casts her divine light spell, a bright light shines from above and the golin runs away.^",
                p + "が聖なる光のおまじないを唱え、空から眩しい光が照らしてくる、ゴブリンが逃げる。^",
                p + " suelta su hechizo de luz Divina, una luz muy brillante sale del ciello, asusta al duende y se "
                    "escapa.^");
        // Reached for priestessDead, when the warrior has not stopped the goblin and the priestess
        // is no longer alive. The case where both were dead from the start has its own line,
        // bothDead.
        default:
            return pickText(language, p + "Nobody can deal with this problem, angry goblin atatcks and you die.^",
                            p + "誰もこの状況に対応できない。怒ったゴブリンが攻撃して全チームが死ぬ。^",
                            p + " Nadie puede contender con este problema, el duende furioso te ataca y te mueres.^");
    }
}

}  // namespace

std::string battleLine(BattleLine line, Language language, const std::string& w, const std::string& p) {
    switch (line) {
        // The opening uses neither name and ends in two breaks, which leaves an empty line before
        // whatever fightAngryGoblin appends next.
        case BattleLine::opening:
            return pickText(language, "You spot an angry goblin.^^", "怒ったゴブリンを見かっけた。^^",
                            "Te encuentas con un duende furioso.^^");
        case BattleLine::bothDead:
            return pickText(language,
                            w + " and " + p +
                                "are dead, so nobody can deal with the angry goblin, he attacks you and you die.^",
                            w + "と" + p + "が死んでる。この状況に誰も対応できない。怒ったゴブリンが攻撃する。チーム全員死んじゃう。^",
                            w + " y " + p +
                                " estan muertas, asi que nadie puede contender con el problema el duende furioso ataca y "
                                "mueres.^");
        case BattleLine::warriorNoMP:
        case BattleLine::warriorFails:
        case BattleLine::warriorSucceeds:
            return warriorLine(line, language, w);
        // The priestess cases are listed although they only break to the return below. With no
        // default in this switch, a compiler can warn when a new BattleLine has not been given a
        // place.
        case BattleLine::priestessNoMP:
        case BattleLine::priestessFails:
        case BattleLine::priestessSucceeds:
        case BattleLine::priestessDead:
            break;
    }
    return priestessLine(line, language, p);
}

}  // namespace quill
