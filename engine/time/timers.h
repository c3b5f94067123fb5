#pragma once
// One-shot and repeating timers. A timer belongs to an owner (a scene's view or a
// display object): once the owner is gone the timer never fires again. A repeating
// timer whose period is shorter than a frame fires several times in that frame, so
// its count over a second does not depend on the frame rate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetime.h"
#include "core/registration.h"
#include "time/clock.h"

namespace engine {

class Timers {
public:
    explicit Timers(const Clock& clock) : m_clock(clock) {}

    // fn runs once after ms. Returns the handle that cancels it.
    Registration after(double ms, std::function<void()> fn, LifetimeToken owner, std::string tag = "");
    // fn runs every ms until cancelled (ms below 1 is taken as 1).
    Registration every(double ms, std::function<void()> fn, LifetimeToken owner, std::string tag = "");
    void cancelTag(const std::string& tag);
    // Runs every timer due by the clock's time, in order of due time.
    void update();
    std::size_t pending() const;

private:
    struct Entry {
        double due, period;  // period 0: one-shot
        std::function<void()> fn;
        LifetimeToken owner;
        std::string tag;
        std::shared_ptr<bool> cancelled;
        unsigned long long order;
    };
    Registration schedule(double ms, double period, std::function<void()> fn, LifetimeToken owner, std::string tag);
    const Clock& m_clock;
    std::vector<Entry> m_entries;
    unsigned long long m_nextOrder = 0;
};

}  // namespace engine
