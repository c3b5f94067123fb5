#pragma once
// A new game in the same run starts a clean journey: the journey's flags go back
// to false and its position keys to absent, so the caravan starts at the start
// point with the opening message instead of paused where the last game ended.
#include "core/store.h"

namespace quill {

void clearJourneyProgress(engine::Store& store);

}  // namespace quill
