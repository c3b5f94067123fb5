#pragma once
// Linear tweens of an object's position and opacity. A tween dies with its object;
// its completion callback runs once, after the last step, unless it was cancelled.
// A duration of 0 completes on the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/lifetime.h"
#include "core/registration.h"
#include "display/display_object.h"
#include "time/clock.h"

namespace engine {

struct TweenTarget {
    std::optional<float> x{}, y{}, alpha{};
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : m_clock(clock) {}
    Registration to(DisplayObject& object, TweenTarget target, double durationMs,
                    std::function<void()> onComplete = {});
    void update();
    std::size_t active() const { return m_tweens.size(); }

private:
    struct Tween {
        Handle<DisplayObject> object;
        TweenTarget from, target;
        double start, duration;
        std::function<void()> onComplete;
        std::shared_ptr<bool> cancelled;
        bool started = false;
    };
    const Clock& m_clock;
    std::vector<Tween> m_tweens;
};

}  // namespace engine
