/*
 * Clears isCursed directly in the records of the party list, touching only members that are both
 * alive and cursed. visitChurchOn works on the list held by the store and has no use for the
 * returned count.
 */
#include "shops/church.h"

#include "game/store_keys.h"

namespace quill {

int liftCurses(engine::List& party) {
    int lifted = 0;
    for (engine::Value& member : party) {
        engine::Record* heroine = member.recordPtr();
        if (!heroine) continue;
        if (!member.field("isAlive").isTrue() || !member.field("isCursed").isTrue()) continue;
        (*heroine)["isCursed"] = false;
        ++lifted;
    }
    return lifted;
}

void visitChurchOn(engine::Store& store) {
    engine::ListPtr party = store.get(keys::characters).list();
    if (!party) return;
    liftCurses(*party);
    store.set(keys::characters, party);  // the same list: records are shared by reference
}

}  // namespace quill
