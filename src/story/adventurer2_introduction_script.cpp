// "Adventurer2introduction": the knight's backstory; then adventurer 3 is named.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "story/introduction_script.h"
#include "story/story_scripts.h"

namespace quill {

// Number 2 gives this story the second introduction scene, the picture adventurer2.png and a
// heading with {adventurer2}; the naming block already speaks of adventurer 3. Keep setVariable
// and nextScreenName in step: the name stored under adventurer3 is the one that
// Adventurer3introduction tells of.
const StoryScript& adventurer2IntroductionScript() {
    // Having a naming value makes introductionScript choose the hand-over to the naming scene and
    // leave nextScene alone, so the way on to Adventurer3introduction lies in nextScreenName.
    static const StoryScript script = introductionScript(
        2,
        {
            {"^^{adventurer2} was raised in the militant^",
             "city of Ironreach and groomed from^",
             "childhood to become an elite knight.^",
             "When she uncovered her order's secret^",
             "dealings with dark forces, she fled,^",
             "taking with her the enchanted sword^",
             "called the Astral Blade.^"},
            {"^^{adventurer2}は武の都アイアンリーチで育ち、幼い頃から精鋭の騎士となるべく鍛えられた。改",
             "騎士団が闇の勢力とひそかに通じていると知った彼女は、魔法の剣「アストラルブレード」を持って逃げ出した。改"},
            {"^^{adventurer2} crecio en la ciudad militar^",
             "de Ironreach, preparada desde nina para^",
             "ser una caballera de elite. Cuando^",
             "descubrio los tratos secretos de su^",
             "orden con fuerzas oscuras, huyo,^",
             "llevandose la espada encantada llamada^",
             "la Espada Astral.^"},
        },
        NamingParameters{
            .setVariable = keys::adventurer3,
            .defaultName = "Lilac",
            .backgroundImage = "backgrounds/adventurer3.png",
            .nextScreenName = sceneNames::Adventurer3introduction,
            .prompt1EN = "Adventurer 3's name is ",
            .prompt2EN = " right?",
            .prompt1JP = "冒険者その3の名前は:",
            .prompt2JP = "でよろしいですか？",
            .prompt1ES = "El nombre de la aventurera 3 es ",
            .prompt2ES = " verdad?",
        });
    // Each call returns this same const object, so one showing cannot alter it for a later one.
    return script;
}

}  // namespace quill
