#pragma once
// The status report: the unicorns, each heroine, the supplies, in one text for
// the fast message.
#include <string>

#include "engine.h"

namespace quill {

// pace: the caravan's pace; unicorns: the live list (the stamina shown is its
// last record's, fraction dropped; 0 when the list is empty).
std::string statusText(engine::Store& store, double pace, const engine::List& unicorns, const std::string& language);

}  // namespace quill
