#pragma once
// Catching the signals of a crash (SIGSEGV, SIGABRT, SIGFPE, SIGILL) so that
// the log can write out what it still holds before the process dies.
namespace engine::native {

// Installs `handler` for every crash signal, keeping what handled them before.
void catchCrashSignals(void (*handler)(int));
// Puts back what handled `sig` before catchCrashSignals() (the default, or a
// sanitizer's reporter), so that raising it again ends the crash as it would have.
void restoreCrashSignal(int sig);

}  // namespace engine::native
