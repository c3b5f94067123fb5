#pragma once
// The handle returned by every registration (timer, tween, listener). Cancelling
// is idempotent and safe after the registration has already ended or its owner died.
#include <functional>
#include <memory>

namespace engine {

class Registration {
public:
    Registration() = default;
    explicit Registration(std::weak_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}

    void cancel() const {
        if (auto c = m_cancelled.lock()) *c = true;
    }
    // True while the registration can still run (not cancelled, not finished, owner alive).
    bool active() const {
        auto c = m_cancelled.lock();
        return c && !*c;
    }

private:
    std::weak_ptr<bool> m_cancelled;  // owned by the registry entry
};

}  // namespace engine
