/*
 * Steers each entry by the gettingInput flag: onSetLabelTap sets it before leaving, and
 * returnFromLabelInput clears it so that the next entry is an ordinary one.
 */
#include "level_editor/level_editor_scene.h"

#include "game/store_keys.h"
#include "level_editor/level_editor_tools.h"

namespace quill {

void LevelEditorScene::addTools(Journey& j) { addLevelEditorTools(j); }

void LevelEditorScene::dispatchEntry(Journey& j) {
    if (j.store.get(keys::gettingInput).isTrue()) returnFromLabelInput(j);
    else JourneyScene::dispatchEntry(j);
}

}  // namespace quill
