/*
 * Builds the rules the level editor runs by: it starts from the journey's defaults and overwrites
 * them field by field, so a field added to the struct keeps the journey's value until it is
 * assigned here.
 */
#include "journey/journey_variant.h"

#include "game/scene_names.h"

namespace quill {

JourneyVariant levelEditorVariant() {
    JourneyVariant v;
    v.sceneName = sceneNames::levelEditor;
    v.boxOpacity = 0.3f;
    v.levelFromDocuments = true;
    v.scaledDurations = false;
    v.checkedEvents = false;
    v.wholeStockRobbery = true;
    v.roadMessages = true;
    v.townScene = sceneNames::unicornStableGeneral;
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
