#pragma once
// The console log: plain lines to stderr, also kept for the driver's `log` command.
// Echoed lines wait in a buffer and go out in one write when the frame ends
// (flush), when the log is destroyed, or when the process dies of a crash signal,
// so a level load that writes a thousand lines costs one write, not a thousand.
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Writes what the newest log still holds to stderr; safe in a crash signal's handler.
void flushLogOnCrash();

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void line(const std::string& text);
    // Writes the waiting lines to the echo stream and flushes it.
    void flush();
    // Lines written since the last call.
    std::vector<std::string> takeRecent();
    void setEcho(bool toStderr) { m_echo = toStderr; }
    // Where echoed lines go (stderr unless changed); `out` must outlive the log.
    void setEchoStream(std::ostream& out);

private:
    friend void flushLogOnCrash();

    std::vector<std::string> m_recent;
    std::string m_waiting;  // echoed lines not yet written
    std::ostream* m_out;
    bool m_echo = true;
};

}  // namespace engine
