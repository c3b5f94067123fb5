#pragma once
// What the landmark scene queues for each kind of place but the battle (whose
// text the battle makes), in the language given. Every narration ends with one
// spare character, as the slow print never shows the last one.
#include <string>
#include <vector>

#include "game/language.h"
#include "landmarks/landmark_kinds.h"

namespace quill {

// The pieces to queue, in order. For the battle it is empty.
std::vector<std::string> landmarkPieces(LandmarkKind kind, Language language);

}  // namespace quill
