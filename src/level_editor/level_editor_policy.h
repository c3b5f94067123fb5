#pragma once
// The journey's rules as the level editor runs them: the caravan drives over the
// map being drawn, unhurried and unchecked, with a message each time it leaves or
// rejoins the road (the table in docs/level-editor.md).
#include "journey/journey_policy.h"

namespace quill {

JourneyPolicy levelEditorPolicy();

}  // namespace quill
