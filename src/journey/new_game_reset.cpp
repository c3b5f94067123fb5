#include "journey/new_game_reset.h"

namespace quill {

void clearJourneyProgress(engine::Store& store) {
    static const char* flags[] = {
        "justStartedGame",   "justStartedGame2",  "gameStarted",       "enteredMistalsEnd",
        "enteredElvenTown1", "enteredElvenTown2", "enteredElvenTown3", "enteredGoblinTown",
        "enteredMountain1",  "enteredMountain2",  "enteredMountain3",  "enteredMainGameEnding",
        "enteredAlternateGameEnding", "enteredFrozenTundra", "enteredattackedByAngryGoblynEvent", "wentHunting",
    };
    for (const char* flag : flags) store.set(flag, false);
    static const char* positionKeys[] = {"caravan", "unicorns", "daysPassed", "arc.x", "tblBoxesData"};
    for (const char* key : positionKeys) store.set(key, engine::Value());
}

}  // namespace quill
