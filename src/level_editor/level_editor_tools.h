#pragma once
// The level editor's tools over a journey build: the boxes shown at 30 % above
// the map (a tap deletes one), the current label, "Save" and "Load" of the
// documents' "level.json", and "[Set Label]", which asks for a label in
// "InputScene" and comes back through returnFromLabelInput. The controls belong
// to the build's view; their handlers hold the build, which outlives them.
#include "journey/journey.h"

namespace quill {

// Puts the tools on a build's screen: the boxes' layer above the map, the
// current label "unset", "[Set Label]" where the journey's pause toggle would
// be (the pause toggle and "Quit" are removed), "Save" and "Load".
void addLevelEditorTools(Journey& j);

// Stores what the trip needs (the caravan, the unicorns, the unsaved boxes and
// the prompt's parameters) and leaves for "InputScene".
void onSetLabelTap(Journey& j);

// The entry back from the label input: the typed label becomes current, the
// caravan, unicorns and boxes come back as they were left.
void returnFromLabelInput(Journey& j);

}  // namespace quill
