// "Adventurer3introduction": the forest mage's backstory; then adventurer 4 is named.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "story/introduction_script.h"
#include "story/story_scripts.h"

namespace quill {

// The last introduction that passes a naming: it asks for adventurer 4, and the fourth passes
// none. The first piece in each language must open with ^^, since the English and Spanish headings
// carry no row break and the text would otherwise run on from the colon.
const StoryScript& adventurer3IntroductionScript() {
    // The name is marked twice in the English text, in the first piece and in the fifth;
    // insertNames works on one piece at a time, so a mark must open and close inside the same
    // string.
    static const StoryScript script = introductionScript(
        3,
        {
            {"^^{adventurer3} was abandoned as a child^",
             "in the magical wilderness of Everbloom^",
             "Thicket and raised by forest spirits,^",
             "who taught her ancient, untamed magic.^",
             "The powers of {adventurer3} are^",
             "formidable but unpredictable, and often^",
             "cause chaos in tense moments.^"},
            {"^^{adventurer3}は幼い頃、魔法の荒野エバーブルームの茂みに捨てられ、森の精霊たちに育てられた。改",
             "精霊たちは古く荒々しい魔法を教えた。{adventurer3}の力は強大だが予測できず、緊迫した場面でよく騒ぎを起こす。改"},
            {"^^{adventurer3} fue abandonada de nina en^",
             "la selva magica de Everbloom Thicket, y^",
             "la criaron espiritus del bosque que le^",
             "ensenaron una magia antigua y salvaje.^",
             "Los poderes de {adventurer3} son^",
             "formidables pero impredecibles, y a^",
             "menudo causan caos en los momentos de^",
             "tension.^"},
        },
        NamingParameters{
            .setVariable = keys::adventurer4,
            .defaultName = "Viera",
            .backgroundImage = "backgrounds/adventurer4.png",
            .nextScreenName = sceneNames::Adventurer4introduction,
            .prompt1EN = "Adventurer 4's name is ",
            .prompt2EN = ", right?",
            .prompt1JP = "冒険者その4の名前は:",
            .prompt2JP = "でよろしいですか？",
            .prompt1ES = "El nombre de la aventurera 4 es ",
            .prompt2ES = " verdad?",
        });
    return script;
}

}  // namespace quill
