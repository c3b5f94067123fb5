#include "core/log.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

// The newest live log echoing to stderr: the one a crash handler writes out.
// The game has one engine (and so one log) at a time; tests make several in a
// row, each replacing the last.
Log* crashLog = nullptr;

constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};

#ifndef _WIN32
struct sigaction previous[sizeof crashSignals / sizeof crashSignals[0]];
#else
void (*previous[sizeof crashSignals / sizeof crashSignals[0]])(int);
#endif

// Restores whatever handled the signal before us (the default, or a sanitizer's
// reporter) and raises it again, so the crash goes on as it would have.
void onCrash(int sig) {
    flushLogOnCrash();
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
        if (crashSignals[i] != sig) continue;
#ifndef _WIN32
        sigaction(sig, &previous[i], nullptr);
#else
        std::signal(sig, previous[i]);
#endif
    }
    std::raise(sig);
}

void installCrashHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
#ifndef _WIN32
            struct sigaction action {};
            action.sa_handler = onCrash;
            sigemptyset(&action.sa_mask);
            sigaction(crashSignals[i], &action, &previous[i]);
#else
            previous[i] = std::signal(crashSignals[i], onCrash);
#endif
        }
    });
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
