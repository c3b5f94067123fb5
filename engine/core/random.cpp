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

int Random::random(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!m_forced.empty()) {
        int v = m_forced.front();
        m_forced.pop_front();
        if (v >= lo && v <= hi) return v;
        m_log.line("rng: forced value " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                   std::to_string(hi) + "; drawing instead");
    }
    return std::uniform_int_distribution<int>(lo, hi)(m_gen);
}

}  // namespace engine
