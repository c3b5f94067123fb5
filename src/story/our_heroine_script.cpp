// "ourHeroine": the main character's past and her entrance into the tavern.
#include "game/scene_names.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
// The first piece is a heading, as in the introductions, but written out here because
// introductionScript only makes {adventurerN} marks. None of the three headings ends in a break,
// so the two that open the next piece end the heading's row and leave one empty row.
StoryStep backstory() {
    return {
        {"welcomeHeroineEN",
         {"{MCname}'s backstory:",
          "^^She was born during the Veil's^",
          "Convergence, when the twin moons of^",
          "Eternia aligned and bathed the land in^",
          "silver light.^",
          "It is said that this event heralds^",
          "those destined to shape the fate of^",
          "the world, for salvation or for^",
          "destruction.^"}},
        {"welcomeHeroineJP",
         {"{MCname}のストーリー:",
          "改改彼女は「ヴェールの収束」の夜に生まれた。エターニアの双子の月が重なり、大地を銀色の光で包んだ夜だ。改",
          "その出来事は、救いであれ破滅であれ、世界の運命を形作る者の誕生を告げるという。改"}},
        {"welcomeHeroineES",
         {"La historia de {MCname}:",
          "^^Nacio durante la Convergencia del Velo,^",
          "cuando las lunas gemelas de Eternia se^",
          "alinearon y banaron la tierra de luz^",
          "plateada. Dicen que ese evento anuncia^",
          "a quienes estan destinados a forjar el^",
          "destino del mundo, para su salvacion o^",
          "su destruccion.^"}},
    };
}

// Runs once the backstory has finished printing and adds to the same screen. {MCname} is read from
// the store again for this step, and a piece must hold the whole mark, braces included.
StoryStep enteringTheTavern() {
    return {
        {"storyContinuesEN",
         {"^^One evening, {MCname} enters the^",
          "Tavern of a Thousand Tales at^",
          "Mistral's End.^",
          "As she looks for a seat, a suspicious^",
          "character approaches her...^"}},
        {"storyContinuesJP",
         {"改改ある晩、{MCname}はミストラルズエンドの「千の物語の酒場」に入った。改",
          "席を探していると、怪しげな人物が近づいてきた。。"}},
        {"storyContinuesES",
         {"^^Una noche, {MCname} entra en la Taberna^",
          "de los Mil Cuentos de Mistral's End.^",
          "Mientras busca un asiento, un personaje^",
          "sospechoso se le acerca...^"}},
    };
}
}  // namespace

// nextScene is what leads on to nightShade; the order in storyChain plays no part in that.
// handOver names the same routine three times because StoryScene picks it by language.
const StoryScript& ourHeroineScript() {
    static const StoryScript script{
        .sceneName = sceneNames::ourHeroine,
        .picture = "backgrounds/you.png",
        .delayMs = 100,
        .steps = {backstory(), enteringTheTavern()},
        .nextScene = sceneNames::nightShade,
        .handOver = {"gotoNightshadeScreen", "gotoNightshadeScreen", "gotoNightshadeScreen"},
    };
    return script;
}

}  // namespace quill
