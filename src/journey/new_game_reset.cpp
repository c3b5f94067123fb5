/*
 * Takes the journey's marks out of the store so that the next entry starts from the beginning.
 */
#include "journey/new_game_reset.h"

#include "game/store_keys.h"

namespace quill {

void clearJourneyProgress(engine::Store& store) {
    static const char* flags[] = {
        keys::justStartedGame,   keys::justStartedGame2,  keys::gameStarted,      keys::enteredMistalsEnd,
        keys::enteredElvenTown1, keys::enteredElvenTown2, keys::enteredElvenTown3, keys::enteredGoblinTown,
        keys::enteredMountain1,  keys::enteredMountain2,  keys::enteredMountain3,  keys::enteredMainGameEnding,
        keys::enteredAlternateGameEnding, keys::enteredFrozenTundra, keys::enteredattackedByAngryGoblynEvent,
        keys::wentHunting,
    };
    // A wentHunting left true would make the scene keep the old party, and a justStartedGame left
    // true would keep the caravan from being placed at the start point.
    for (const char* flag : flags) store.set(flag, false);
    static const char* positionKeys[] = {keys::caravan, keys::unicorns, keys::daysPassed, keys::arcX,
                                         keys::tblBoxesData};
    for (const char* key : positionKeys) store.set(key, engine::Value());
}

}  // namespace quill
