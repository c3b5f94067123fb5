#pragma once
// What one story scene tells and where it leads, as plain data: every story
// scene is a StoryScene running one of these scripts (story_scripts.h). Texts
// are UTF-8 byte strings; a "{key}" mark inside a piece stands for the text of
// the name variable `key` (MCname, adventurer1 ... adventurer4) at the moment
// the step runs (see name_insertion.h).
#include <optional>
#include <string>
#include <vector>

#include "game/language.h"

namespace quill {

// One narration step in one language: its given name (e.g. "prologueEN") and
// the pieces it queues, in order. The last byte of the whole step is the spare
// character the console never shows.
struct StoryLines {
    std::string routine;
    std::vector<std::string> pieces;
};

using StoryStep = PerLanguage<StoryLines>;

// The ten parameters the name prompt reads ("nameAdventurer").
struct NamingParameters {
    std::string setVariable, defaultName, backgroundImage, nextScreenName;
    std::string prompt1EN, prompt2EN, prompt1JP, prompt2JP, prompt1ES, prompt2ES;
};

struct StoryScript {
    std::string sceneName{};
    std::string picture{};  // drawn centred at pictureWidth x pictureHeight
    float pictureWidth = 1000, pictureHeight = 800;
    double delayMs = 100;  // per character, before the speed factor
    std::vector<StoryStep> steps{};
    // With a naming: its parameters are stored on every entry and the hand-over
    // goes to the name prompt without an effect, which goes on to
    // naming->nextScreenName. Without one: the hand-over fades to nextScene.
    std::optional<NamingParameters> naming{};
    std::string nextScene{};
    bool clearDefaultName = false;  // the hand-over empties `defaultName` first
    PerLanguage<std::string> handOver{};  // the hand-over's given name per language
};

}  // namespace quill
