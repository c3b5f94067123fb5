/*
 * Computes the team's stamina on plain lists and numbers, without the store; the caller owns the
 * count and passes it in by reference.
 */
#include "journey/stamina.h"

namespace quill {

double drainRate(double pace, double unicornCount) {
    // Also keeps 0 / 0, which is NaN, out of the stamina when no unicorns are left.
    if (pace == 0) return 0;
    return pace * drainFactor / unicornCount;
}

int stepUnicornStamina(engine::List& unicorns, double pace, double& count, double dtSeconds) {
    int deaths = 0;
    // Runs every frame over the whole team: fields are found once, never copied.
    for (engine::Value& v : unicorns) {
        engine::Record* u = v.recordPtr();
        if (!u) continue;
        auto alive = u->find("alive");
        if (alive == u->end() || !alive->second.isTrue()) continue;
        auto hpField = u->find("hp");
        // The rate is worked out anew for each record because a death changes it: at pace 2 with
        // two unicorns the first loses 10 a second, and if it dies the second is charged 20.
        double hp = (hpField == u->end() ? 0 : hpField->second.number()) - drainRate(pace, count) * dtSeconds;
        if (hp <= 0) {
            hp = 0;
            alive->second = false;
            count -= 1;
            ++deaths;
        }
        if (pace == 0 && hp <= fullStamina) hp += restGain;
        if (hpField == u->end()) (*u)["hp"] = hp;
        else hpField->second = hp;
    }
    return deaths;
}

int unicornRecordsFor(const engine::Value& count) {
    return count.isAbsent() ? 1 : engine::clampedInt(count.number(), 0, maxUnicornRecords);
}

engine::ListPtr buildUnicornList(int count) {
    engine::ListPtr list = engine::makeList();
    for (int i = 1; i <= count; ++i)
        list->push_back(engine::makeRecord({{"id", i}, {"hp", fullStamina}, {"alive", true}}));
    return list;
}

void restoreAllUnicorns(engine::List& unicorns) {
    // The dead keep their hp, and a rested 100.1 comes back down to 100.
    for (engine::Value& v : unicorns)
        if (engine::RecordPtr u = v.record(); u && v.field("alive").isTrue()) (*u)["hp"] = fullStamina;
}

}  // namespace quill
