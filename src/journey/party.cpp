/*
 * Makes the party and gives the rules their way to reach and read a heroine. The records are
 * shared, so a caller that changes what heroine returns changes the party in the store. The
 * readers also accept a record without fields, which is what heroine returns when the position is
 * not there.
 */
#include "journey/party.h"

#include "game/store_keys.h"

namespace quill {

engine::ListPtr buildParty(const engine::Store& store) {
    static const char* nameKeys[partySize] = {keys::MCname, keys::adventurer1, keys::adventurer2, keys::adventurer3,
                                              keys::adventurer4};
    static const char* defaults[partySize] = {"Default MC", "Default Adv1", "Default Adv2", "Default Adv3",
                                              "Default Adv4"};
    engine::ListPtr party = engine::makeList();
    for (int i = 0; i < partySize; ++i) {
        // Only an absent name takes the default; any stored value is kept as it is.
        engine::Value name = store.get(nameKeys[i]);
        party->push_back(engine::makeRecord({
            {"name", name.isAbsent() ? engine::Value(defaults[i]) : name},
            {"isAlive", true},
            {"HP", 100},
            {"maxHP", 100},
            {"MP", 100},
            {"maxMP", 100},
            {"isCursed", false},
        }));
    }
    return party;
}

engine::RecordPtr heroine(engine::Store& store, int i) {
    engine::ListPtr party = store.get(keys::characters).list();
    if (party && i >= 1 && std::size_t(i) <= party->size())
        if (engine::RecordPtr h = (*party)[std::size_t(i - 1)].record()) return h;
    // This record belongs to no list, so a change made to it never reaches the store.
    return engine::makeRecord();
}

namespace {
engine::Value fieldOf(const engine::RecordPtr& h, const char* name) {
    // A lookup with find leaves the record as it is, while the index operator would add the
    // missing field.
    auto it = h->find(name);
    return it == h->end() ? engine::Value() : it->second;
}
}  // namespace

std::string heroineName(const engine::RecordPtr& h) {
    engine::Value name = fieldOf(h, "name");
    return name.isText() ? name.text() : "";
}
bool isAlive(const engine::RecordPtr& h) { return fieldOf(h, "isAlive").isTrue(); }
bool isCursed(const engine::RecordPtr& h) { return fieldOf(h, "isCursed").isTrue(); }
double heroineHP(const engine::RecordPtr& h) { return fieldOf(h, "HP").number(); }
double heroineMP(const engine::RecordPtr& h) { return fieldOf(h, "MP").number(); }

}  // namespace quill
