// "nightShade": the stranger sells the map, and the main character finds the four girls.
#include "game/scene_names.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
// The three entries are the same step in English, Japanese and Spanish, and a showing prints just
// the one for its language. The pieces are queued in order and printed as one run. Only {MCname}
// is marked, because the girls are not named until later scenes.
StoryStep theDeal() {
    return {
        {"nightShadeEN",
         {"A hooded stranger leans closer.^",
          "\"I have a map to the Crown of^",
          "Eternity,\" he whispers. \"It is yours,^",
          "but not for money. In payment I ask for^",
          "the relic that belonged to your^",
          "mother.\"^",
          "How does he know of it? {MCname}^",
          "wonders... but she accepts the deal.^"}},
        {"nightShadeJP",
         {"フードをかぶった男が顔を寄せてささやいた。改",
          "「永遠の王冠への地図を持っている。金はいらない。代わりに、母親の形見をもらおう。」改",
          "なぜ彼がそれを知っているのか。{MCname}は不思議に思ったが、取引に応じた。改"}},
        {"nightShadeES",
         {"Un desconocido encapuchado se acerca.^",
          "\"Tengo un mapa hacia la Corona de la^",
          "Eternidad\", susurra. \"Es tuyo, pero no^",
          "por dinero. Como pago te pido la^",
          "reliquia que pertenecio a tu madre.\"^",
          "Como sabe de ella? se pregunta^",
          "{MCname}... pero acepta el trato.^"}},
    };
}

// Follows on the same text screen, so it opens with two breaks to stand clear of the deal; the
// Japanese text uses 改 for this where the others use ^.
StoryStep theTable() {
    return {
        {"spotsTableWithFourHeroinesEN",
         {"^^With the map in hand, {MCname}^",
          "wanders through the tavern and finds^",
          "a table where four girls are seated.^"}},
        {"spotsTableWithFourHeroinesJP",
         {"改改地図を手に酒場を歩いていると、{MCname}は四人の少女が座っているテーブルを見つけた。改"}},
        {"spotsTableWithFourHeroinesES",
         {"^^Con el mapa en la mano, {MCname} recorre^",
          "la taberna y encuentra una mesa donde^",
          "estan sentadas cuatro chicas.^"}},
    };
}
}  // namespace

// With no naming set, StoryScene::handOver fades to nextScene. Steps run in the order listed, the
// table only after the deal has finished printing.
const StoryScript& nightShadeScript() {
    static const StoryScript script{
        .sceneName = sceneNames::nightShade,
        .picture = "backgrounds/nighhtshade.png",
        .delayMs = 100,
        .steps = {theDeal(), theTable()},
        .nextScene = sceneNames::fiveHeroinesTable,
        // `gotoFiveHeroinsTable`: the game's own spelling, kept.
        .handOver = {"gotoFiveHeroinsTable", "gotoFiveHeroinsTable", "gotoFiveHeroinsTable"},
    };
    return script;
}

}  // namespace quill
