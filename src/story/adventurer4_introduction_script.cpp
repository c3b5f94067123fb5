// "Adventurer4introduction": the priestess's backstory; then the closing conversation.
#include "story/introduction_script.h"
#include "story/story_scripts.h"

namespace quill {

// The end of the naming run: adventurer 4 is asked for after the third introduction, so nobody is
// left to name. With no naming, introductionScript sets nextScene to fiveHeroinesConversation, and
// StoryScene writes no naming parameters and fades straight there.
const StoryScript& adventurer4IntroductionScript() {
    // A NamingParameters value in place of the nullopt would send the player to the naming scene
    // instead of the conversation.
    static const StoryScript script = introductionScript(
        4,
        {
            {"^^{adventurer4} grew up in the serene^",
             "coastal village of Solrise, apprentice^",
             "to the village healer and priestess.^",
             "When raiders attacked her home,^",
             "{adventurer4} called on the protection^",
             "of God, and a burst of divine light^",
             "drove them away. It left her both awed^",
             "and burdened by the responsibility of^",
             "divine power.^"},
            {"^^{adventurer4}は穏やかな海辺の村ソルライズで、村の治療師であり巫女でもある人の弟子として育った。改",
             "襲撃者が村を襲ったとき、{adventurer4}が神の加護を願うと、聖なる光がほとばしって彼らを追い払った。改",
             "その力に畏れを抱くと同時に、神の力を持つ責任の重さも背負うことになった。改"},
            {"^^{adventurer4} crecio en el sereno pueblo^",
             "costero de Solrise, como aprendiz de la^",
             "curandera y sacerdotisa del pueblo.^",
             "Cuando unos saqueadores atacaron su^",
             "hogar, {adventurer4} invoco la proteccion^",
             "de Dios, y un estallido de luz divina^",
             "los ahuyento. Eso la dejo asombrada y^",
             "a la vez cargada con la responsabilidad^",
             "del poder divino.^"},
        },
        std::nullopt);
    // Returned by reference to the one static object, so its address stays the same.
    return script;
}

}  // namespace quill
