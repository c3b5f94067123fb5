#pragma once
// A child process of the windowed benchmark, talked to over pipes, and what
// /proc says about it: CPU time over all its threads (the GL rasteriser's
// included) and its peak resident memory.
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

class Child {
public:
    // Starts `argv` with `env` added to this process's environment; its
    // standard error goes to /dev/null when `quiet`.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet = false);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    void send(const std::string& line);
    // The next line the child writes, without its line feed; "" at its end.
    std::string readLine();
    int wait();  // its exit status

private:
    pid_t m_pid = -1;
    int m_in = -1;   // its standard input
    int m_out = -1;  // its standard output
    std::string m_buffered;
};

// Seconds of CPU the process has used, all threads together.
double cpuSeconds(pid_t pid);
// Peak resident set size in MB (VmHWM).
double peakResidentMb(pid_t pid);
double nowSeconds();  // a monotonic clock

// A virtual X server of w x h on a display of its own; DISPLAY is set to it.
class VirtualScreen {
public:
    VirtualScreen(int w, int h);
    ~VirtualScreen();
    bool ok() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

}  // namespace bench
