#pragma once
// The scripts of the prologue, one data file each, in the order the chain runs:
// tavern, ourHeroine, nightShade, fiveHeroinesTable, the four introductions and
// fiveHeroinesConversation, which ends in the shop of the starting town.
#include <vector>

#include "story/story_script.h"

namespace quill {

const StoryScript& tavernScript();
const StoryScript& ourHeroineScript();
const StoryScript& nightShadeScript();
const StoryScript& fiveHeroinesTableScript();
const StoryScript& adventurer1IntroductionScript();
const StoryScript& adventurer2IntroductionScript();
const StoryScript& adventurer3IntroductionScript();
const StoryScript& adventurer4IntroductionScript();
const StoryScript& fiveHeroinesConversationScript();

// All nine, in chain order. The scripts live for the whole program.
const std::vector<const StoryScript*>& storyChain();

}  // namespace quill
