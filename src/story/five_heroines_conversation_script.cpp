// "fiveHeroinesConversation": the five agree to set out; then the shop of the starting town.
#include "game/scene_names.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
StoryStep youSay() {
    return {
        {"youSayEN",
         {"{MCname} said: \"Will you join my quest^",
          "for the Crown of Eternity? I have bought^",
          "a map to it, and I have an old caravan^",
          "we can use.\"^"}},
        {"youSayJP",
         {"{MCname}「『永遠の王冠』を探す旅に、一緒に来てくれない？地図を買ったし、使える古い馬車もあるの。」と言った。改"}},
        {"youSayES",
         {"{MCname} dijo: \"Quieren unirse a mi^",
          "busqueda de la Corona de la Eternidad?^",
          "Compre un mapa, y tengo una vieja^",
          "caravana que podemos usar.\"^"}},
    };
}

StoryStep adventurer1Says() {
    return {
        {"adventurer1saysEN",
         {"^^{adventurer1} said: \"We will need to go^", "to the stable to get unicorns to pull^", "it.\"^"}},
        {"adventurer1saysJP", {"改改{adventurer1}「馬車を引くユニコーンを、馬小屋で手に入れないとね。」と言った。改"}},
        {"adventurer1saysES",
         {"^^{adventurer1} dijo: \"Tendremos que ir al^", "establo por unicornios que la jalen.\"^"}},
    };
}

StoryStep adventurer2Says() {
    return {
        {"adventurer2saysEN", {"^^{adventurer2} said: \"We will need to go^", "to the shop to buy supplies.\"^"}},
        {"adventurer2saysJP", {"改改{adventurer2}「お店で物資も買わなきゃ。」と言った。改"}},
        {"adventurer2saysES", {"^^{adventurer2} dijo: \"Tendremos que ir a la^", "tienda a comprar provisiones.\"^"}},
    };
}

StoryStep adventurer3Says() {
    return {
        {"adventurer3saysEN", {"^^{adventurer3} said: \"Let's do it!\"^"}},
        {"adventurer3saysJP", {"改改{adventurer3}「やろう！」と言った。改"}},
        {"adventurer3saysES", {"^^{adventurer3} dijo: \"Hagamoslo!\"^"}},
    };
}

// She answers without a word.
StoryStep adventurer4Says() {
    return {
        {"adventurer4saysEN", {"^^{adventurer4} silently nodded.^"}},
        {"adventurer4saysJP", {"改改{adventurer4}は黙ってうなずいた。改"}},
        {"adventurer4saysES", {"^^{adventurer4} asintio en silencio.^"}},
    };
}

StoryStep adventureBegins() {
    return {
        {"adventureBeginsEN", {"^^And so the adventure began...^"}},
        {"adventureBeginsJP", {"改改こうして、冒険が始まった。。"}},
        {"adventureBeginsES", {"^^Y asi comenzo la aventura...^"}},
    };
}
}  // namespace

const StoryScript& fiveHeroinesConversationScript() {
    static const StoryScript script{
        .sceneName = sceneNames::fiveHeroinesConversation,
        .picture = "backgrounds/fiveHeroinesAtTable.png",
        .delayMs = 50,
        .steps = {youSay(), adventurer1Says(), adventurer2Says(), adventurer3Says(), adventurer4Says(),
                  adventureBegins()},
        // No arrival flag: "Leave Town" there starts a fresh journey at Mistral's End,
        // and the shop's purchase prompts open empty.
        .nextScene = sceneNames::shopMenu,
        .clearDefaultName = true,
        // The journey has a routine of this name too; this one is the story's own.
        .handOver = {"gotoMistralsEnd", "gotoMistralsEnd", "gotoMistralsEnd"},
    };
    return script;
}

}  // namespace quill
