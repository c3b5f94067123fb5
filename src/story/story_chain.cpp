/*
 * Gathers the nine story scripts, tavern to conversation, as pointers for registerStoryScenes; the
 * scripts must outlive the scene factories that keep those pointers.
 */
#include "story/story_scripts.h"

namespace quill {

const std::vector<const StoryScript*>& storyChain() {
    static const std::vector<const StoryScript*> chain = {
        &tavernScript(),
        &ourHeroineScript(),
        &nightShadeScript(),
        &fiveHeroinesTableScript(),
        &adventurer1IntroductionScript(),
        &adventurer2IntroductionScript(),
        &adventurer3IntroductionScript(),
        &adventurer4IntroductionScript(),
        &fiveHeroinesConversationScript(),
    };
    return chain;
}

}  // namespace quill
