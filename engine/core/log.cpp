#include "core/log.h"

#include <iostream>

namespace engine {

void Log::line(const std::string& text) {
    if (m_echo) std::cerr << text << '\n' << std::flush;
    m_recent.push_back(text);
    // A run that nobody reads the log of must not grow without end.
    if (m_recent.size() > 10000) m_recent.erase(m_recent.begin(), m_recent.begin() + 5000);
}

std::vector<std::string> Log::takeRecent() {
    std::vector<std::string> out;
    out.swap(m_recent);
    return out;
}

}  // namespace engine
