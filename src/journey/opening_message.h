#pragma once
// The opening message of a new journey, in the pieces each language queues.
#include <string>
#include <vector>

#include "journey/journey.h"

namespace quill {

const std::vector<std::string>& openingPieces(const std::string& language);

// gameStartEN / JP / ES: queues the language's pieces and slow-prints them;
// Continue runs showControls.
void gameStart(Journey& j);

}  // namespace quill
