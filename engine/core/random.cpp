#include "core/random.h"

#include "core/log.h"

namespace engine {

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
