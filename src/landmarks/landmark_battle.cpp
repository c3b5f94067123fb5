#include "landmarks/landmark_battle.h"

#include "game/store_keys.h"
#include "journey/party.h"
#include "landmarks/goblin_battle.h"

namespace quill {

namespace {
constexpr int warrior = tamer;  // heroine 2 tames unicorns and fights the goblin

Defender defenderOf(const engine::RecordPtr& h) { return {heroineName(h), isAlive(h), heroineMP(h)}; }
}  // namespace

std::string fightLandmarkBattle(engine::Store& store, engine::Random& random, Language language) {
    // A party short of records reads the missing heroines as dead nobodies.
    engine::RecordPtr w = heroine(store, warrior);
    engine::RecordPtr p = heroine(store, priestess);
    Defender fighter = defenderOf(w), healer = defenderOf(p);
    const BattleOutcome out =
        fightAngryGoblin(fighter, healer, language, [&random](int lo, int hi) { return random.random(lo, hi); });
    (*w)["isAlive"] = fighter.isAlive;
    (*w)["MP"] = fighter.MP;
    (*p)["MP"] = healer.MP;
    store.set(keys::warriodGirlDies, fighter.isAlive);
    store.set(keys::warriodGirlMP, fighter.MP);
    store.set(keys::priestGirlMP, healer.MP);
    if (out.completlyFailed) store.set(keys::completlyFailed, true);
    return out.text;
}

}  // namespace quill
