#pragma once
// The console log: plain lines to stderr, also kept for the driver's `log` command.
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    void line(const std::string& text);
    // Lines written since the last call.
    std::vector<std::string> takeRecent();
    void setEcho(bool toStderr) { m_echo = toStderr; }

private:
    std::vector<std::string> m_recent;
    bool m_echo = true;
};

}  // namespace engine
