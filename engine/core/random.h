#pragma once
// The one random generator of the game. Draws may be forced by the driver's `rng`
// command: queued values are returned in order while they fit the draw's bounds.
//
// One seed plays one run on every build: std::mt19937's output sequence is fixed
// by the C++ standard, and the mapping of its outputs onto a draw's range is the
// game's own (random.cpp), never a library distribution, whose algorithm each
// standard library chooses for itself.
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
    // A whole number from lo to hi, both included (swapped when hi < lo). Takes
    // one or more outputs of the generator; see random.cpp for the exact mapping.
    int random(int lo, int hi);
    // Replaces any values still queued; an empty list clears the queue.
    void force(std::deque<int> values) { m_forced = std::move(values); }
    std::size_t forcedCount() const { return m_forced.size(); }

private:
    std::uint32_t below(std::uint64_t span);  // 0 .. span - 1, span 1 .. 2^32

    Log& m_log;
    std::mt19937 m_gen{0};
    std::deque<int> m_forced;
};

}  // namespace engine
