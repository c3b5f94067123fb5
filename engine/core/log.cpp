#include "core/log.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "backend/native_crash_signals.h"

namespace engine {

namespace {

// The newest live log echoing to stderr: the one a crash handler writes out.
// The game has one engine (and so one log) at a time; tests make several in a
// row, each replacing the last.
Log* crashLog = nullptr;

// Writes out what the log holds, then lets the crash go on as it would have.
void onCrash(int sig) {
    flushLogOnCrash();
    native::restoreCrashSignal(sig);
    std::raise(sig);
}

void installCrashHandlers() {
    static std::once_flag once;
    std::call_once(once, [] { native::catchCrashSignals(onCrash); });
}

}  // namespace

// Called from a signal handler: no allocation, just the bytes already waiting.
void flushLogOnCrash() {
    Log* log = crashLog;
    if (!log || log->m_waiting.empty() || log->m_out != &std::cerr) return;
    std::fwrite(log->m_waiting.data(), 1, log->m_waiting.size(), stderr);
    std::fflush(stderr);
}

Log::Log() : m_out(&std::cerr) {
    installCrashHandlers();
    crashLog = this;
}

Log::~Log() {
    flush();
    if (crashLog == this) crashLog = nullptr;
}

void Log::setEchoStream(std::ostream& out) {
    flush();
    m_out = &out;
}

void Log::line(const std::string& text) {
    if (m_echo) {
        m_waiting += text;
        m_waiting += '\n';
    }
    m_recent.push_back(text);
    // A run that nobody reads the log of must not grow without end.
    if (m_recent.size() > 10000) m_recent.erase(m_recent.begin(), m_recent.begin() + 5000);
}

void Log::flush() {
    if (m_waiting.empty()) return;
    m_out->write(m_waiting.data(), std::streamsize(m_waiting.size()));
    m_out->flush();
    m_waiting.clear();
}

std::vector<std::string> Log::takeRecent() {
    std::vector<std::string> out;
    out.swap(m_recent);
    return out;
}

}  // namespace engine
