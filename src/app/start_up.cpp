#include "app/start_up.h"

#include "journey/save_game.h"

namespace quill {

void storeDefaults(engine::Store& store) {
    store.set("language", "Japanese");
    store.set("MCname", "Iris");
    store.set("gold", 4000);
    store.set("adventurer1", "Rose");
    store.set("adventurer2", "Lily");
    store.set("adventurer3", "Lilac");
    store.set("adventurer4", "Viera");
    store.setDefault("HPpotions", 0);
    store.setDefault("MPpotions", 0);
    store.set("NumberOfUnicorns", 20);
    store.set("KGofFood", 0);
}

void startUp(engine::Engine& engine, std::uint32_t seed) {
    engine.scenes.setRecycleOnChange(true);
    engine.system.hideStatusBar();
    engine.random.seed(seed);
    // A save that a crash interrupted is finished or undone before anything reads it.
    recoverSaveAtStartUp(engine.paths.documentsDir(), engine.log);
    engine.scenes.gotoScene("title");
    // The title reads none of these, so storing them after asking for it is safe.
    storeDefaults(engine.store);
}

}  // namespace quill
