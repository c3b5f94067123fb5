#pragma once
// The places the landmark scene can tell, keyed by the exact picture the journey
// stored in `backgroundImage` before it came here; with each its music and the
// delay per character of its narration.
#include <string>

namespace quill {

enum class LandmarkKind {
    mainEnding,
    alternateEnding,
    mountain1,  // Maelstrom Peak
    mountain2,  // Evermist Hills
    mountain3,  // Enchanted Spires
    frozenTundra,
    goblinBattle,
    none,  // a picture that names no place: the not-found text
};

enum class LandmarkMusic {
    opening,
    ending,
    battle,
    stopped,    // channel 1 stopped, nothing new started
    unchanged,  // the journey's music goes on
};

inline constexpr double landmarkDelayMs = 100;  // per character, before the speed factor
inline constexpr double endingDelayMs = 200;

LandmarkKind landmarkKindFor(const std::string& backgroundImage);
LandmarkMusic musicFor(LandmarkKind kind);
double delayFor(LandmarkKind kind);  // ms per character

}  // namespace quill
