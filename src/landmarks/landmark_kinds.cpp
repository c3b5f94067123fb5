/*
 * Maps a stored picture path to a kind of place, and that kind to its music and its print delay.
 * The scene calls landmarkKindFor first and feeds the result to the other two, so a new place
 * needs a row in the table and a look at both of them.
 */
#include "landmarks/landmark_kinds.h"

#include <array>
#include <utility>

namespace quill {

LandmarkKind landmarkKindFor(const std::string& backgroundImage) {
    // The 9 must match the number of rows: a spare element would hold a null picture, and
    // comparing a string with null is undefined.
    static const std::array<std::pair<const char*, LandmarkKind>, 9> kinds = {{
        {"backgrounds/crown-of-eternity.png", LandmarkKind::mainEnding},
        {"backgrounds/altEnding.png", LandmarkKind::alternateEnding},
        {"backgrounds/Maelstrom-Peak.png", LandmarkKind::mountain1},
        {"backgrounds/Evermist-Hills.png", LandmarkKind::mountain2},
        {"backgrounds/Enchanted-Spires.png", LandmarkKind::mountain3},
        {"backgrounds/frozen-tundra.png", LandmarkKind::frozenTundra},
        {"backgrounds/Angry-Goblin1.png", LandmarkKind::goblinBattle},
        {"backgrounds/Angry-Goblin2.png", LandmarkKind::goblinBattle},
        {"backgrounds/Angry-Goblin3.png", LandmarkKind::goblinBattle},
    }};
    // The whole path must match, case included: "altEnding.png" without its folder gives none.
    for (const auto& [picture, kind] : kinds)
        if (backgroundImage == picture) return kind;
    return LandmarkKind::none;
}

LandmarkMusic musicFor(LandmarkKind kind) {
    switch (kind) {
        case LandmarkKind::mainEnding:
        case LandmarkKind::alternateEnding:
            return LandmarkMusic::ending;
        case LandmarkKind::mountain1:
        case LandmarkKind::mountain2:
        case LandmarkKind::mountain3:
            return LandmarkMusic::opening;
        case LandmarkKind::frozenTundra:
            return LandmarkMusic::stopped;
        case LandmarkKind::goblinBattle:
            return LandmarkMusic::battle;
        case LandmarkKind::none:
            break;
    }
    return LandmarkMusic::unchanged;
}

double delayFor(LandmarkKind kind) {
    // Only the two endings print at 200 ms per character; every other kind, the battle and none
    // included, gets 100.
    const bool ending = kind == LandmarkKind::mainEnding || kind == LandmarkKind::alternateEnding;
    return ending ? endingDelayMs : landmarkDelayMs;
}

}  // namespace quill
