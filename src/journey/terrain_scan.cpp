#include "journey/terrain_scan.h"

#include "game/store_keys.h"
#include "journey/arrivals.h"
#include "journey/box_contact.h"
#include "journey/river_crossing.h"

namespace quill {

TerrainRule terrainRuleFor(const std::string& color, const std::string& label) {
    using R = TerrainRule;
    if (color == "colorWhite") {
        static const std::pair<const char*, R> named[] = {
            {"mist_end", R::mistralsEnd}, {"elf_t1", R::elvenTown1}, {"northern_tundra", R::northernTundra},
            {"elf_t2", R::elvenTown2},    {"gob_t", R::goblinTown},  {"elf_t3", R::elvenTown3},
            {"v_of_e", R::mainEnding},    {"alt_end", R::alternateEnding}, {"mountain1", R::mountain1},
            {"mountain2", R::mountain2},  {"mountain3", R::mountain3}, {"tele1", R::teleporter},
            {"treasure1", R::treasure},
        };
        for (const auto& [name, rule] : named)
            if (label == name) return rule;
        return R::none;
    }
    if (color == "colorGreen") return R::cliff;
    if (color == "colorRed" || color == "colorYellow") return R::road;
    if (color == "colorBlue") {
        if (label == "river1") return R::river1;
        if (label == "river2") return R::river2;
        if (label == "sea") return R::sea;
    }
    return R::none;
}

namespace {
void town(Journey& j, const std::string& message, const std::string& flag) {
    j.pauseAndShowQuickMessageThenCallFunction(message, [&j, flag] { enterTown(j, flag); });
}

// An ending or landmark: one visit per build. The guard is spent by the visit
// itself, when the message's Continue starts it, not by the message: a message
// that never got its answer must not leave the place unreachable (and the hunt
// refused) for the rest of the build. No second message can start meanwhile,
// since the game stays paused while this one waits.
bool landmark(Journey& j, const std::string& message, const std::string& flag, const std::string& picture) {
    if (j.travel.arrivalHandled()) return false;
    j.pauseAndShowQuickMessageThenCallFunction(message, [&j, flag, picture] {
        j.travel.spendArrival();
        gotoLandmark(j, flag, picture);
    });
    return true;
}

bool mountain(Journey& j, const std::string& flag, const std::string& picture) {
    if (j.travel.arrivalHandled()) return false;
    j.setPace(0);
    return landmark(j, j.text("Landmark Reached!^", "ランドマークに着いた！^", "Alcanzaron un lugar de importancia!^"),
                    flag, picture);
}

// Carries out a touched box's rule; false when its condition does not hold.
bool apply(Journey& j, TerrainRule rule) {
    using R = TerrainRule;
    switch (rule) {
        case R::none: return false;
        case R::mistralsEnd: town(j, "Mistrals End", keys::enteredMistalsEnd); return true;
        case R::elvenTown1: town(j, "Elven Town.^", keys::enteredElvenTown1); return true;
        case R::elvenTown2: town(j, "Elven Town.^", keys::enteredElvenTown2); return true;
        case R::elvenTown3: town(j, "Elven Town.^", keys::enteredElvenTown3); return true;
        case R::goblinTown: town(j, "Goblin Town.^", keys::enteredGoblinTown); return true;
        case R::northernTundra:
            j.travel.setOnRoad(true);
            if (j.travel.days() >= tundraDeadlineDays)
                gotoLandmark(j, keys::enteredFrozenTundra, "backgrounds/frozen-tundra.png");
            return true;
        case R::mainEnding:
            return landmark(j,
                            j.text("Reached main game ending!^", "メーンエンディングに着いた！^",
                                   "Alcanzaron el final principal del juego!^"),
                            keys::enteredMainGameEnding, "backgrounds/crown-of-eternity.png");
        case R::alternateEnding:
            return landmark(j,
                            j.text("Reached alternate game ending!^", "第二目のエンディングに着いた！^",
                                   "Alcanzaron el final alternativo del juego!^"),
                            keys::enteredAlternateGameEnding, "backgrounds/altEnding.png");
        case R::mountain1: return mountain(j, keys::enteredMountain1, "backgrounds/Maelstrom-Peak.png");
        case R::mountain2: return mountain(j, keys::enteredMountain2, "backgrounds/Evermist-Hills.png");
        case R::mountain3: return mountain(j, keys::enteredMountain3, "backgrounds/Enchanted-Spires.png");
        case R::teleporter: j.setPace(0); teleportTo(j, "tele1_exit"); return true;
        case R::treasure:
            j.pauseAndShowQuickMessageThenCallFunction(
                j.text("You found a tresure chest with 100000 grams of gold!", "宝物を見つけた！金100000グラムが手に入った！",
                       "Haz encontrado un tesoro con 100000 gramos de oro!"),
                [&j] { afterTreasuChest1(j); });
            return true;
        case R::cliff: fallFromCliffGameOver(j); return true;
        case R::road: j.travel.setOnRoad(true); return true;
        case R::river1: j.setPace(0); crossRiverAlgorythm(j, "elf_t1"); return true;
        case R::river2: j.setPace(0); crossRiverAlgorythm(j, "river2_exit"); return true;
        case R::sea: j.setPace(0); drownedInSea(j); return true;
    }
    return false;
}
}  // namespace

bool terrainScan(Journey& j, const CaravanPose& at) {
    j.travel.setOnRoad(false);
    const double x = at.x, y = at.y;
    // Every rule's condition includes contact, so the cheap test goes first. The
    // list may change under a rule (none does today), so index rather than iterate.
    const std::vector<Box>& boxes = j.boxes.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const BoxRecord& b = boxes[i].record;
        if (!caravanTouchesBox(x, y, b.x, b.y, boxDrawnSize)) continue;
        if (apply(j, terrainRuleFor(b.color, b.label))) return true;
    }
    return false;
}

}  // namespace quill
