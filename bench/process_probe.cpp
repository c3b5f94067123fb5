/*
 * Starts programs with fork and exec, exchanges lines with them over pipes, and samples /proc for
 * a process id. A pid of -1 marks a process that did not start or was already collected, and keeps
 * the destructors from signalling it. VirtualScreen sets DISPLAY in this process, so it must exist
 * before the children that draw on it are forked.
 */
#include "process_probe.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet) {
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    m_pid = fork();
    if (m_pid < 0) {
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        return;
    }
    if (m_pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 2);
        }
        // If the child kept the write end of its own input, it would never see end of file there.
        close(in[1]);
        close(out[0]);
        // putenv keeps the pointer, which holds because env outlives the execv; after the fork
        // only the child's environment changes.
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails; wait() then returns 127. _exit skips the exit handlers
        // and stdio buffers copied from the parent.
        _exit(127);
    }
    close(in[0]);
    // With this copy open, readLine would never see the end of the child's output.
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
}

Child::~Child() {
    if (m_in >= 0) close(m_in);
    if (m_out >= 0) close(m_out);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

void Child::send(const std::string& line) {
    const std::string l = line + "\n";
    if (write(m_in, l.data(), l.size()) < 0) return;
}

// One read may bring several lines: after "a\nb\nc" the calls return "a", then "b" from the
// buffer, and "c" stays until its line feed comes. An empty line also returns "".
std::string Child::readLine() {
    for (;;) {
        const auto nl = m_buffered.find('\n');
        if (nl != std::string::npos) {
            std::string line = m_buffered.substr(0, nl);
            m_buffered.erase(0, nl + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0) return "";
        m_buffered.append(chunk, std::size_t(n));
    }
}

int Child::wait() {
    // Closing the input first lets a child that reads to end of file finish; otherwise waitpid
    // could block forever.
    if (m_in >= 0) close(m_in);
    m_in = -1;
    if (m_pid <= 0) return -1;  // never started: waitpid(-1) would wait for any child, Xvfb too
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double cpuSeconds(pid_t pid) {
    // schedstat counts nanoseconds per thread; stat only whole clock ticks.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
            double ns = 0;
            // The first number is the time run: 2500000000 adds 2.5. A thread that ended since the
            // listing fails to read and adds nothing.
            if (in >> ns) total += ns / 1e9;
        }
        closedir(d);
    }
    return total;
}

double peakResidentMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kb = 0;
    while (in >> key) {
        if (key == "VmHWM:") {
            in >> kb;
            break;
        }
        // Drops the rest of the line, so the next word read is a key again.
        std::getline(in, key);
    }
    return kb / 1024;
}

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

VirtualScreen::VirtualScreen(int w, int h) {
    int fds[2];
    if (pipe(fds) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        dup2(fds[1], 3);
        const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The read below waits until Xvfb reports its display number, and returns 0 if Xvfb exits
    // first, which needs this write end closed. "7" and a line feed become DISPLAY ":7".
    close(fds[1]);
    char number[32] = {};
    const ssize_t n = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (n <= 0) {
        m_pid = -1;
        return;
    }
    setenv("DISPLAY", (":" + std::to_string(std::atoi(number))).c_str(), 1);
}

VirtualScreen::~VirtualScreen() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

}  // namespace bench
