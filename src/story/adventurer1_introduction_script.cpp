// "Adventurer1introduction": the bard's backstory; then adventurer 2 is named.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "story/introduction_script.h"
#include "story/story_scripts.h"

namespace quill {

// The naming parameters belong to the next heroine, one number ahead of the story told: this scene
// tells of adventurer1 and asks for adventurer2, whose name the following scene's backstory needs.
// The backstories stand in the order English, Japanese, Spanish, and introductionScript puts the
// heading in front of each one.
const StoryScript& adventurer1IntroductionScript() {
    // Built once, on the first call. The {adventurer1} marks stay in the text and are filled in by
    // insertNames as a step runs, so the shared script never holds a player's chosen name.
    static const StoryScript script = introductionScript(
        1,
        {
            {"^^{adventurer1} was born under a comet's^",
             "light in the tranquil village of^",
             "Silverglade, and raised by a family of^",
             "travelling performers. Her voice and^",
             "her harp were said to charm even the^",
             "stars. One night a celestial spirit^",
             "appeared in {adventurer1}'s dreams and^",
             "gave her the power to weave magic into^",
             "her songs.^"},
            {"^^{adventurer1}は静かな村シルバーグレイドで彗星の光の下に生まれ、旅芸人の一家に育てられた。改",
             "その歌声とハープは、星さえも魅了すると言われた。改",
             "ある夜、天の精霊が{adventurer1}の夢に現れ、歌に魔法を織り込む力を授けた。改"},
            {"^^{adventurer1} nacio bajo la luz de un^",
             "cometa en el tranquilo pueblo de^",
             "Silverglade, y crecio con una familia^",
             "de artistas ambulantes. Decian que su^",
             "voz y su arpa encantaban hasta a las^",
             "estrellas. Una noche, un espiritu^",
             "celestial aparecio en los suenos de^",
             "{adventurer1} y le dio el poder de tejer^",
             "magia en sus canciones.^"},
        },
        NamingParameters{
            .setVariable = keys::adventurer2,
            .defaultName = "Lily",
            .backgroundImage = "backgrounds/adventurer2.png",
            .nextScreenName = sceneNames::Adventurer2introduction,
            .prompt1EN = "Adventurer 2's name is ",
            .prompt2EN = " , right?",
            .prompt1JP = "冒険者その2の名前は:",
            .prompt2JP = "でよろしいですか？",
            .prompt1ES = "El nombre de la aventurera 2 es ",
            .prompt2ES = " verdad?",
        });
    // The static outlives the call, so storyChain can keep its address.
    return script;
}

}  // namespace quill
