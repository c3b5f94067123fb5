/*
 * Describes the editor's journey as five groups of settings laid over a default JourneyPolicy.
 * Each assignment replaces its whole group, so a field not named here takes that group's own
 * default. LevelEditorScene hands the result to JourneyScene once, when it is constructed.
 */
#include "level_editor/level_editor_policy.h"

#include "game/scene_names.h"

namespace quill {

JourneyPolicy levelEditorPolicy() {
    JourneyPolicy p;
    p.scene = {.name = sceneNames::levelEditor, .music = false, .progressControls = false};
    p.entry = {.mainHeroineHP = 50, .startEveryEntry = true};
    p.map = {.fromDocuments = true, .boxOpacity = 0.3f};
    p.travel = {.scaledDurations = false, .checkedEvents = false, .wholeStockRobbery = true, .roadMessages = true};
    p.stops = {.townScene = sceneNames::unicornStableGeneral,
               .townMusic = false,
               .plainHunt = true,
               // The editor's own Spanish wording, kept as it was.
               .cliffTextES = "te has caido de un acantilado y has muero.^^^        GAME OVER",
               .gameOverResets = false};
    return p;
}

}  // namespace quill
