#include "app/start_up.h"

#include "game/language.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "journey/save_game.h"

namespace quill {

void storeDefaults(engine::Store& store) {
    store.set(keys::language, storedName(Language::japanese));
    store.set(keys::MCname, "Iris");
    store.set(keys::gold, 4000);
    store.set(keys::adventurer1, "Rose");
    store.set(keys::adventurer2, "Lily");
    store.set(keys::adventurer3, "Lilac");
    store.set(keys::adventurer4, "Viera");
    store.setDefault(keys::HPpotions, 0);
    store.setDefault(keys::MPpotions, 0);
    store.set(keys::NumberOfUnicorns, 20);
    store.set(keys::KGofFood, 0);
}

void startUp(engine::Engine& engine, std::uint32_t seed) {
    engine.scenes.setRecycleOnChange(true);
    engine.system.hideStatusBar();
    engine.random.seed(seed);
    // A save that a crash interrupted is finished or undone before anything reads it.
    recoverSaveAtStartUp(engine.paths.documentsDir(), engine.log);
    engine.scenes.gotoScene(sceneNames::title);
    // The title reads none of these, so storing them after asking for it is safe.
    storeDefaults(engine.store);
}

}  // namespace quill
