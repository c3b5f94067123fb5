#include "core/random.h"

#include "core/log.h"

namespace engine {

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + std::uint64_t(c - '0');
    }
    if (n > 0xFFFFFFFFull) return std::nullopt;
    return std::uint32_t(n);
}

// The mapping of the generator's 32-bit outputs x onto 0 .. span - 1, unbiased,
// and the same bits on every compiler and library (Lemire's multiply-and-reject,
// "Fast Random Integer Generation in an Interval", 2019):
//   span = 2^32: the output itself.
//   otherwise:   m = x * span in 64 bits; while the low 32 bits of m are below
//                (2^32 - span) mod span, take the next output and start again;
//                the draw is the high 32 bits of m.
// Each draw takes one output unless rejected; a rejection is as rare as
// (2^32 mod span) / 2^32, so never for a power of two. It is also the mapping
// of libstdc++ 12's uniform_int_distribution for this generator, so a game
// recorded on the Linux or Windows build before the game had its own mapping
// replays unchanged.
std::uint32_t Random::below(std::uint64_t span) {
    constexpr std::uint64_t whole = 1ull << 32;
    if (span >= whole) return std::uint32_t(m_gen());
    std::uint64_t m = std::uint64_t(std::uint32_t(m_gen())) * span;
    if (std::uint32_t(m) < span) {
        const std::uint32_t threshold = std::uint32_t((whole - span) % span);
        while (std::uint32_t(m) < threshold) m = std::uint64_t(std::uint32_t(m_gen())) * span;
    }
    return std::uint32_t(m >> 32);
}

int Random::random(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!m_forced.empty()) {
        int v = m_forced.front();
        m_forced.pop_front();
        if (v >= lo && v <= hi) return v;
        m_log.line("rng: forced value " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                   std::to_string(hi) + "; drawing instead");
    }
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
    return int(std::int64_t(lo) + std::int64_t(below(span)));
}

}  // namespace engine
