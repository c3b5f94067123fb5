#include "time/timers.h"

#include <algorithm>

namespace engine {

Registration Timers::schedule(double ms, double period, std::function<void()> fn, LifetimeToken owner,
                              std::string tag) {
    auto c = std::make_shared<bool>(false);
    m_entries.push_back({m_clock.now() + ms, period, std::move(fn), std::move(owner), std::move(tag), c, m_nextOrder++});
    return Registration(c);
}

Registration Timers::after(double ms, std::function<void()> fn, LifetimeToken owner, std::string tag) {
    return schedule(std::max(0.0, ms), 0, std::move(fn), std::move(owner), std::move(tag));
}

Registration Timers::every(double ms, std::function<void()> fn, LifetimeToken owner, std::string tag) {
    ms = std::max(1.0, ms);
    return schedule(ms, ms, std::move(fn), std::move(owner), std::move(tag));
}

void Timers::cancelTag(const std::string& tag) {
    for (auto& e : m_entries)
        if (e.tag == tag) *e.cancelled = true;
}

std::size_t Timers::pending() const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const Entry& e) { return !*e.cancelled && !e.owner.expired(); });
}

void Timers::update() {
    const double now = m_clock.now();
    // Fire the earliest due timer, one firing at a time, so that timers created or
    // cancelled by a callback are honoured at once and catch-up keeps time order.
    // A small epsilon absorbs the rounding of 1000/60 ms frames.
    for (;;) {
        std::erase_if(m_entries, [](const Entry& e) { return *e.cancelled || e.owner.expired(); });
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->due <= now + 1e-6 && (next == m_entries.end() || it->due < next->due ||
                                           (it->due == next->due && it->order < next->order)))
                next = it;
        if (next == m_entries.end()) return;
        // Copy the callback out: it may add timers, which can move the entries.
        std::function<void()> fn = next->fn;
        if (next->period > 0) next->due += next->period;
        else *next->cancelled = true;
        fn();
    }
}

}  // namespace engine
