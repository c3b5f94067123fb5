#pragma once
// The one random generator of the game. Draws may be forced by the driver's `rng`
// command: queued values are returned in order while they fit the draw's bounds.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

namespace engine {

class Log;

// A seed as written on a command line or in a script: decimal digits only, 0 to
// 2^32 - 1; nothing for anything else (a sign, a blank, a number too big).
std::optional<std::uint32_t> parseSeed(const std::string& text);

class Random {
public:
    explicit Random(Log& log) : m_log(log) {}
    void seed(std::uint32_t s) { m_gen.seed(s); }
    // A whole number from lo to hi, both included.
    int random(int lo, int hi);
    // Replaces any values still queued; an empty list clears the queue.
    void force(std::deque<int> values) { m_forced = std::move(values); }
    std::size_t forcedCount() const { return m_forced.size(); }

private:
    Log& m_log;
    std::mt19937 m_gen{0};
    std::deque<int> m_forced;
};

}  // namespace engine
