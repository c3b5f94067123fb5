/*
 * Fills a flat JourneyVariant with the editor's settings; fields not assigned keep their defaults.
 * levelEditorPolicy spells out the same choices in groups and shares no values with this function,
 * so a change here does not reach it.
 */
#include "level_editor/level_editor_variant.h"

namespace quill {

JourneyVariant levelEditorVariant() {
    JourneyVariant v;
    v.sceneName = "levelEditor";
    v.boxOpacity = 0.3f;
    v.levelFromDocuments = true;
    v.scaledDurations = false;
    v.checkedEvents = false;
    v.wholeStockRobbery = true;
    v.roadMessages = true;
    v.townScene = "unicornStableGeneral";
    v.townMusic = false;
    v.music = false;
    v.mainHeroineHP = 50;
    v.startEveryEntry = true;
    v.cliffTextES = "te has caido de un acantilado y has muero.^^^        GAME OVER";  // the editor's wording, kept
    v.gameOverResets = false;
    v.plainHunt = true;
    v.progressControls = false;
    return v;
}

}  // namespace quill
