#include "journey/stamina.h"

namespace quill {

double drainRate(double pace, double unicornCount) {
    if (pace == 0) return 0;
    return pace * drainFactor / unicornCount;
}

int stepUnicornStamina(engine::List& unicorns, double pace, double& count, double dtSeconds) {
    int deaths = 0;
    for (engine::Value& v : unicorns) {
        engine::RecordPtr u = v.record();
        if (!u || !v.field("alive").isTrue()) continue;
        double hp = v.field("hp").number() - drainRate(pace, count) * dtSeconds;
        if (hp <= 0) {
            hp = 0;
            (*u)["alive"] = false;
            count -= 1;
            ++deaths;
        }
        if (pace == 0 && hp <= fullStamina) hp += restGain;
        (*u)["hp"] = hp;
    }
    return deaths;
}

engine::ListPtr buildUnicornList(int count) {
    engine::ListPtr list = engine::makeList();
    for (int i = 1; i <= count; ++i)
        list->push_back(engine::makeRecord({{"id", i}, {"hp", fullStamina}, {"alive", true}}));
    return list;
}

void restoreAllUnicorns(engine::List& unicorns) {
    for (engine::Value& v : unicorns)
        if (engine::RecordPtr u = v.record(); u && v.field("alive").isTrue()) (*u)["hp"] = fullStamina;
}

}  // namespace quill
