#include "time/frame_events.h"

#include <algorithm>

namespace engine {

Registration FrameEvents::add(std::function<void(double)> fn, LifetimeToken owner) {
    auto c = std::make_shared<bool>(false);
    m_entries.push_back({std::move(fn), std::move(owner), c});
    return Registration(c);
}

void FrameEvents::dispatch(double frameMs) {
    std::erase_if(m_entries, [](const Entry& e) { return *e.cancelled || e.owner.expired(); });
    // Listeners added during dispatch run from the next frame on.
    std::vector<Entry> snapshot = m_entries;
    for (auto& e : snapshot)
        if (!*e.cancelled && !e.owner.expired()) e.fn(frameMs);
}

}  // namespace engine
