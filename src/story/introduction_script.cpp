/*
 * Builds the script of one introduction scene from a number, three backstories and an optional
 * naming. The number settles the scene name, the picture and the name mark in the heading; the
 * naming settles where the scene leads.
 */
#include "story/introduction_script.h"

#include <cassert>
#include <utility>

#include "game/scene_names.h"

namespace quill {

namespace {
// Indexed by number - 1, so the order counts: 1 is entry 0 and 4 is entry 3.
const char* const introductionSceneNames[] = {
    sceneNames::Adventurer1introduction,
    sceneNames::Adventurer2introduction,
    sceneNames::Adventurer3introduction,
    sceneNames::Adventurer4introduction,
};

// Takes both by value, so the caller's strings can be moved in rather than copied.
std::vector<std::string> headed(std::string heading, std::vector<std::string> pieces) {
    pieces.insert(pieces.begin(), std::move(heading));
    return pieces;
}
}  // namespace

StoryScript introductionScript(int number, PerLanguage<std::vector<std::string>> backstory,
                               std::optional<NamingParameters> naming) {
    assert(number >= 1 && number <= 4);
    const std::string n = std::to_string(number);
    // For number 2 this is {adventurer2}, still a mark; the name itself goes in when the step
    // runs.
    const std::string name = "{adventurer" + n + "}";
    StoryScript script{
        .sceneName = introductionSceneNames[number - 1],
        .picture = "backgrounds/adventurer" + n + ".png",
        .delayMs = 100,
        .steps = {{
            {"welcomeHeroineEN", headed(name + "'s backstory:", std::move(backstory.pick(Language::english)))},
            // The Japanese heading breaks its own row, so two empty rows follow it.
            {"welcomeHeroineJP", headed(name + "のストーリー：改", std::move(backstory.pick(Language::japanese)))},
            {"welcomeHeroineES", headed("la historia de " + name + ":", std::move(backstory.pick(Language::spanish)))},
        }},
    };
    // StoryScene takes a present naming as the sign to go to the naming scene, so nextScene is set
    // only without one.
    if (naming) {
        script.naming = std::move(naming);
        script.handOver = {"promptForNameEN", "promptForNameJP", "promptForNameES"};
    } else {
        script.nextScene = sceneNames::fiveHeroinesConversation;
        script.handOver = {"gotoFiveHeroinesConversation", "gotoFiveHeroinesConversation",
                           "gotoFiveHeroinesConversation"};
    }
    return script;
}

}  // namespace quill
