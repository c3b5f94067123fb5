#include "time/tweens.h"

#include <algorithm>

namespace engine {

Registration Tweens::to(DisplayObject& object, TweenTarget target, double durationMs,
                        std::function<void()> onComplete) {
    auto c = std::make_shared<bool>(false);
    Tween t;
    t.object = object.handle();
    t.target = target;
    t.start = m_clock.now();
    t.duration = std::max(0.0, durationMs);
    t.onComplete = std::move(onComplete);
    t.cancelled = c;
    m_tweens.push_back(std::move(t));
    return Registration(c);
}

namespace {
float lerp(float a, float b, double k) { return float(a + (b - a) * k); }
}  // namespace

void Tweens::update() {
    const double now = m_clock.now();
    std::vector<std::function<void()>> completions;
    for (auto& t : m_tweens) {
        DisplayObject* o = t.object.get();
        if (*t.cancelled || !o) {
            *t.cancelled = true;
            continue;
        }
        if (now <= t.start) continue;  // the first step comes on the frame after creation
        if (!t.started) {  // the start values are taken on the first step, as the object is then
            t.from = {o->x(), o->y(), o->alpha()};
            t.started = true;
        }
        double k = t.duration <= 0 ? 1.0 : std::min(1.0, (now - t.start) / t.duration);
        float x = t.target.x ? lerp(*t.from.x, *t.target.x, k) : o->x();
        float y = t.target.y ? lerp(*t.from.y, *t.target.y, k) : o->y();
        o->setPosition(x, y);
        if (t.target.alpha) o->setAlpha(lerp(*t.from.alpha, *t.target.alpha, k));
        if (k >= 1.0) {
            *t.cancelled = true;
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
        }
    }
    std::erase_if(m_tweens, [](const Tween& t) { return *t.cancelled; });
    // Completion callbacks run after the step, so they may start new tweens freely.
    for (auto& fn : completions) fn();
}

}  // namespace engine
