#pragma once
// The per-frame event: every listener runs once per frame with the frame's length.
#include <functional>
#include <memory>
#include <vector>

#include "core/lifetime.h"
#include "core/registration.h"

namespace engine {

class FrameEvents {
public:
    Registration add(std::function<void(double frameMs)> fn, LifetimeToken owner);
    void dispatch(double frameMs);

private:
    struct Entry {
        std::function<void(double)> fn;
        LifetimeToken owner;
        std::shared_ptr<bool> cancelled;
    };
    std::vector<Entry> m_entries;
};

}  // namespace engine
