// "fiveHeroinesTable": the main character sits with the four girls; then the first is named.
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "story/story_scripts.h"

namespace quill {

namespace {
// Marks only {MCname}: the girls may have no names yet, and insertNames would put an empty text in
// place of an unset one.
StoryStep theMeeting() {
    return {
        {"ourFiveHeroinesMeetEN",
         {"{MCname} sits down with the four^girls, and they begin to introduce^themselves.^"}},
        {"ourFiveHeroinesMeetJP", {"{MCname}は四人の少女のテーブルに座った。少女たちは自己紹介を始めた。改"}},
        {"ourFiveHeroinesMeetES", {"{MCname} se sienta con las cuatro chicas,^y ellas empiezan a presentarse.^"}},
    };
}

// Printed on the same text screen as the meeting, since StoryScene clears it only at the start of
// a showing; the leading breaks set it apart.
StoryStep theNamings() {
    return {
        {"iEN", {"^^Now, give each of the four girls^her name.^"}},
        {"introductionsJP", {"改改四人の少女に名前をつけてください。改"}},
        {"introductionsES", {"^^Ahora, ponle nombre a cada una de las^cuatro chicas.^"}},
    };
}
}  // namespace

// Has a naming and so no nextScene: StoryScene::handOver goes to the naming scene and returns
// before reading nextScene. The parameters are stored when the scene is about to show, and their
// nextScreenName starts the introductions with adventurer 1.
const StoryScript& fiveHeroinesTableScript() {
    static const StoryScript script{
        .sceneName = sceneNames::fiveHeroinesTable,
        .picture = "backgrounds/fiveHeroinesAtTable.png",
        .delayMs = 50,
        .steps = {theMeeting(), theNamings()},
        .naming = NamingParameters{
            .setVariable = keys::adventurer1,
            .defaultName = "Rose",
            .backgroundImage = "backgrounds/adventurer1.png",
            .nextScreenName = sceneNames::Adventurer1introduction,
            .prompt1EN = "Adventurer 1's name is ",
            .prompt2EN = ", right?",
            .prompt1JP = "冒険者その１の名前は:",
            .prompt2JP = "でよろしいですか？",
            .prompt1ES = "El nombre de la aventurera 1 es ",
            .prompt2ES = " verdad?",
        },
        .handOver = {"promptForNameEN", "promptForNameJP", "promptForNameES"},
    };
    return script;
}

}  // namespace quill
