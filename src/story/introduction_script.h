#pragma once
// What the four introduction scenes share: scene "AdventurerNintroduction" shows
// "backgrounds/adventurerN.png" and tells, in one step of 100 ms per character
// (`welcomeHeroineEN`, `JP`, `ES`), a heading with the name of adventurer N
// followed by her backstory.
#include <optional>
#include <string>
#include <vector>

#include "story/story_script.h"

namespace quill {

// number: 1 to 4. backstory: the pieces after the heading, each language's first
// one beginning with "^^". naming: the next adventurer's, absent for the fourth,
// which fades to the closing conversation instead.
StoryScript introductionScript(int number, PerLanguage<std::vector<std::string>> backstory,
                               std::optional<NamingParameters> naming);

}  // namespace quill
