/*
 * Installs one handler for a fixed list of signals and saves what each had before at the same
 * index of a second array, from which a single signal can be put back. Install only once: a second
 * call would save the handler itself as the previous one.
 */
#include "backend/native_crash_signals.h"

#include <csignal>
#include <cstddef>
#include <iterator>

namespace engine::native {

namespace {

constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};

// Windows has only the C library's signal(); elsewhere sigaction() keeps the
// previous handler's flags as well.
#ifndef _WIN32
struct sigaction previous[std::size(crashSignals)];
#else
void (*previous[std::size(crashSignals)])(int);
#endif

}  // namespace

void catchCrashSignals(void (*handler)(int)) {
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
#ifndef _WIN32
        struct sigaction action {};
        action.sa_handler = handler;
        // Blocks no other signals during the handler; the one being handled stays blocked until it
        // returns.
        sigemptyset(&action.sa_mask);
        sigaction(crashSignals[i], &action, &previous[i]);
#else
        previous[i] = std::signal(crashSignals[i], handler);
#endif
    }
}

void restoreCrashSignal(int sig) {
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
        if (crashSignals[i] != sig) continue;
#ifndef _WIN32
        sigaction(sig, &previous[i], nullptr);
#else
        std::signal(sig, previous[i]);
#endif
    }
}

}  // namespace engine::native
