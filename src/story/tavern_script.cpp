// "tavern": the prologue, the legend and the quest; then the main character is named.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
// The three entries are filled in by position: English, Japanese, Spanish. They share one type, so
// a swap would compile and show the wrong language; the EN, JP or ES ending of each routine name
// is the thing to check against.
StoryStep prologue() {
    // In English and Spanish the ^ that closes the last piece also fills the spare last byte of
    // the step, so all three dots of "once again...^" are shown. Without it the last dot would be
    // the byte the console drops.
    return {
        {"prologueEN",
         {"Prologue^",
          "^Our tale begins in the bustling^",
          "Tavern of a Thousand Tales, in the city^",
          "of Mistral's End, on the southernmost^",
          "edge of the continent. Here adventurers,^",
          "traders and wanderers gather to share^",
          "tales of treasure and glory.^",
          "Mistral's End has no adventurers' guild,^",
          "so the tavern plays its part.^",
          "And tonight, a whispered legend^",
          "emerges once again...^"}},
        {"prologueJP",
         {"プロローグ改",
          "改物語は、大陸の最南端の街ミストラルズエンドにある、にぎやかな「千の物語の酒場」から始まる。改",
          "冒険者や商人や旅人がここに集まり、宝と栄光の物語を語り合う。改",
          "この街には冒険者ギルドがなく、酒場がその役目を果たしている。改",
          "そして今夜、ささやかれてきた伝説がふたたび語られようとしている。。"}},
        {"prologueES",
         {"Prologo^",
          "^Nuestra historia comienza en la^",
          "bulliciosa Taberna de los Mil Cuentos,^",
          "en la ciudad de Mistral's End, en el^",
          "extremo sur del continente. Alli^",
          "aventureros, comerciantes y viajeros^",
          "comparten historias de tesoros y^",
          "gloria. La ciudad no tiene gremio de^",
          "aventureros, asi que la taberna cumple^",
          "ese papel. Y esta noche, una leyenda^",
          "susurrada surge una vez mas...^"}},
    };
}

// Each language has its own list of pieces, so the counts need not match: here six in English, two
// in Japanese and five in Spanish.
StoryStep legend() {
    return {
        {"monogatari1EN",
         {"^^Beyond the Northern Tundra lies the^",
          "Crown of Eternity, a mythical artifact^",
          "made by God himself.^",
          "It is said to grant unmatched power,^",
          "or the deepest wish of whoever^",
          "holds it.^"}},
        {"monogatari1JP",
         {"改改北のツンドラの彼方に「永遠の王冠」がある。神ご自身が作ったという伝説の秘宝だ。改",
          "それを手にした者には、比類なき力か、心の奥底の願いが与えられるという。改"}},
        {"monogatari1ES",
         {"^^Mas alla de la Tundra del Norte esta^",
          "la Corona de la Eternidad, un artefacto^",
          "mitico hecho por Dios mismo. Dicen que^",
          "otorga un poder sin igual, o el deseo^",
          "mas profundo de quien la posea.^"}},
    };
}

// The Continue tap after this step leads to the name prompt. None of the three steps holds a
// {MCname} mark, because the main character is named only after this one.
StoryStep quest() {
    return {
        {"monogatari2EN",
         {"^^Many have tried to claim it, but the^",
          "way north is perilous: ancient forests,^",
          "deadly mountains, cursed wastelands,^",
          "frozen tundras and evil monsters.^",
          "Most did not survive.^",
          "Yet despite the odds, our party has^",
          "decided to set out, some for riches,^",
          "some for redemption, some for renown.^"}},
        {"monogatari2JP",
         {"改改多くの者が王冠を求めたが、北への道は危険に満ちている。古代の森、死の山々、呪われた荒野、凍てつくツンドラ、そして邪悪な魔物。改",
          "ほとんどの者は生きて帰らなかった。改",
          "それでも一行は旅立つと決めた。富のため、贖罪のため、あるいは名声のために。改"}},
        {"monogatari2ES",
         {"^^Muchos han intentado reclamarla, pero^",
          "el camino al norte es peligroso:^",
          "bosques antiguos, montanas mortales,^",
          "paramos malditos, tundras heladas y^",
          "monstruos malvados. La mayoria no^",
          "sobrevivio. Aun asi, nuestro grupo ha^",
          "decidido partir, por riquezas, por^",
          "redencion o por renombre.^"}},
    };
}
}  // namespace

// The script is built on the first call, when the three step functions run once each; later calls
// find it ready.
const StoryScript& tavernScript() {
    // The designated initialisers must keep the order of StoryScript's members. nextScene stays
    // empty because, with a naming, the way on is nextScreenName, here ourHeroine. At 50 ms a
    // character, 40 characters take 2 seconds before the speed factor, half the time of the
    // default delay.
    static const StoryScript script{
        .sceneName = sceneNames::tavern,
        .picture = "backgrounds/Tavern-of-a-Thousand-Tales.png",
        .pictureWidth = 1400,
        .pictureHeight = 800,
        .delayMs = 50,
        .steps = {prologue(), legend(), quest()},
        .naming = NamingParameters{
            .setVariable = keys::MCname,
            .defaultName = "Iris",
            .backgroundImage = "backgrounds/you.png",
            .nextScreenName = sceneNames::ourHeroine,
            .prompt1EN = "Your name is ",
            .prompt2EN = ", right?",
            .prompt1JP = "あなたの名前は:",
            .prompt2JP = "でよろしいですか？",
            .prompt1ES = "Tu nombre es ",
            .prompt2ES = ", verdad?",
        },
        // The tavern's hand-over is spelt so; the later scenes' are promptForName.
        .handOver = {"promtForNameEN", "promtForNameJP", "promtForNameES"},
    };
    // StoryScene keeps a reference to its script, so this must stay the one static object; a
    // returned copy would leave the scene with a dangling reference.
    return script;
}

}  // namespace quill
