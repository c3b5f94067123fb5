// The game in a real window under a virtual X server, beside a bare SDL2 loop
// that redraws a full-screen map and 14 text rows every frame in a window of
// the same size: CPU per second of play (from /proc, all threads), presents per
// second and the longest frame while hunting, slow-printing, travelling and
// waiting; the time of each scene entry, first and later; the time to the
// first picture; the peak resident memory. Three runs; min and median.
// Run: build/bench/window_bench [texture|surface|auto] [WxH]
// (default: the game's own choice, in a window of 1280 x 760, the size the game
// opens on a screen of 1423 x 845; another size is a screen of that size with
// the game's window made as large, and the bare loop's window too)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bare_loop.h"
#include "process_probe.h"

namespace {

constexpr int defaultScreenW = 1423, defaultScreenH = 845;  // the game then opens 1280 x 760 (0.9 of the fitting size)

struct WindowSize {
    int w = 1280, h = 760;
    bool resized = false;  // the game's window is resized to it, on a screen of its size
};

using Figures = std::map<std::string, double>;

struct Bare {
    double cpuPerSecond = 0, firstPresentMs = 0, peakMb = 0;
};

Bare measureBare(const char* self, const WindowSize& size) {
    Bare b;
    const double start = bench::nowSeconds();
    bench::Child c({self, "--bare", std::to_string(size.w), std::to_string(size.h)}, {});
    if (c.readLine() != "presented") return b;
    b.firstPresentMs = (bench::nowSeconds() - start) * 1000;
    usleep(1000000);
    const double t0 = bench::nowSeconds(), c0 = bench::cpuSeconds(c.pid());
    usleep(4000000);
    b.cpuPerSecond = (bench::cpuSeconds(c.pid()) - c0) / (bench::nowSeconds() - t0);
    b.peakMb = bench::peakResidentMb(c.pid());
    c.wait();
    return b;
}

class Game {
public:
    explicit Game(const std::string& present)
        : m_start(bench::nowSeconds()),
          m_child({QUILLMARSH_GAME_BINARY, "--script", "/dev/stdin", "--seed", "1", "--documents", documents()},
                  {"SDL_AUDIODRIVER=dummy", "QUILLMARSH_PRESENT=" + present}, true) {}

    static std::string documents() {
        const std::string d = "/tmp/quillmarsh-window-bench";
        std::system(("rm -rf " + d + " && mkdir -p " + d).c_str());
        return d;
    }
    nlohmann::json ask(const std::string& command) {
        m_child.send(command);
        const std::string line = m_child.readLine();
        nlohmann::json a = nlohmann::json::parse(line, nullptr, false);
        if (a.is_discarded() || !a.value("ok", false)) std::fprintf(stderr, "`%s`: %s\n", command.c_str(), line.c_str());
        return a;
    }
    double sinceStartMs() const { return (bench::nowSeconds() - m_start) * 1000; }
    pid_t pid() const { return m_child.pid(); }
    void quit() {
        m_child.send("quit");
        m_child.wait();
    }

    // Runs `commands` (each taking game time) and answers CPU per second,
    // presents per second and the longest frame over them.
    void measure(const std::vector<std::string>& commands, Figures& f, const std::string& name) {
        ask("frametimes");
        const double t0 = bench::nowSeconds(), c0 = bench::cpuSeconds(pid());
        for (const std::string& c : commands) ask(c);
        const double seconds = bench::nowSeconds() - t0;
        const nlohmann::json t = ask("frametimes");
        f[name + " cpu/s"] = (bench::cpuSeconds(pid()) - c0) / seconds;
        f[name + " presents/s"] = t.value("presents", 0.0) / seconds;
        f[name + " longest frame ms"] = t.value("longestFrameMs", 0.0);
    }
    // The longest frame from the scene change to a few frames after it.
    double entry(const std::vector<std::string>& commands) {
        ask("frames 2");
        ask("frametimes");
        for (const std::string& c : commands) ask(c);
        ask("frames 6");
        return ask("frametimes").value("longestFrameMs", 0.0);
    }

private:
    double m_start;
    bench::Child m_child;
};

const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
    {"journey", {"goto mainGameScreen"}},
    {"hunt", {"set numberOfPowerUps 5", "goto thornhop"}},
    {"landmark", {"set backgroundImage \"backgrounds/Maelstrom-Peak.png\"", "goto showLandmark"}},
    {"shop", {"goto shopMenu"}},
    {"tavern", {"set language \"English\"", "goto tavern"}},
};

Figures runGame(const std::string& present, const WindowSize& size) {
    Figures f;
    Game g(present);
    g.ask("frames 1");
    f["start-up ms"] = g.sinceStartMs();
    if (size.resized) {
        // No window manager: the window takes the size and place it is given.
        const std::string resize = "xdotool search --sync --name '^Quillmarsh$' windowmove 0 0 windowsize " +
                                   std::to_string(size.w) + " " + std::to_string(size.h);
        if (std::system(resize.c_str()) != 0) std::fprintf(stderr, "cannot resize the window (xdotool)\n");
    }
    for (const char* c : {"wait 5600", "tap English", "wait 600", "tap Normal", "tap Skip story", "wait 3000"})
        g.ask(c);
    // The journey's opening message, printed out and waiting for its Continue.
    for (int i = 0; i < 200 && g.ask("console").value("printing", true); ++i) g.ask("wait 100");
    g.ask("wait 500");
    g.measure({"wait 4000"}, f, "waiting");
    // Answered, the message leaves the journey running (a second page, if any, is answered too).
    for (int i = 0; i < 4 && g.ask("console").value("continueVisible", false); ++i) {
        g.ask("tap [Continue...]");
        g.ask("wait 300");
    }
    for (int i = 0; i < 12 && g.ask("state").value("pace", 0.0) < 3; ++i) g.ask("tapimg img/arrowUp.png");
    std::string noEvents = "rng";  // no random event interrupts the travel
    for (int i = 0; i < 20; ++i) noEvents += " 5000";
    g.ask(noEvents);
    f["travel pace"] = g.ask("state").value("pace", 0.0);
    g.ask("wait 1000");
    g.measure({"wait 5000"}, f, "travel");
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, commands] : scenes) {
            f[name + (round == 0 ? " first entry ms" : " entry ms")] = g.entry(commands);
            if (round == 0 && name == "shop") f["tour peak MB"] = bench::peakResidentMb(g.pid());
        }
    }
    g.ask("set language \"English\"");
    g.ask("goto tavern");
    g.ask("wait 300");
    g.measure({"wait 3000"}, f, "print");
    g.ask("goto mainGameScreen");
    g.ask("wait 300");
    g.ask("set numberOfPowerUps 5");
    g.ask("goto thornhop");
    g.ask("wait 1000");
    g.measure({"key right down", "wait 1500", "key right up", "key down down", "wait 1500", "key down up",
               "key left down", "wait 1500", "key left up", "key up down", "wait 1500", "key up up"},
              f, "hunt");
    g.quit();
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const std::vector<Figures>& runs) {
    std::printf("%-34s %12s %12s\n", "measure", "min", "median");
    for (const auto& [key, value] : runs.front()) {
        std::vector<double> v;
        for (const Figures& r : runs) v.push_back(r.at(key));
        std::printf("%-34s %12.4f %12.4f\n", key.c_str(), *std::min_element(v.begin(), v.end()), median(v));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3 && std::string(argv[1]) == "--bare")
        return bench::runBareLoop(QUILLMARSH_RESOURCES_DIR, std::atoi(argv[2]), std::atoi(argv[3]), 5.5);
    const std::string present = argc > 1 && std::string(argv[1]) != "auto" ? argv[1] : "";
    WindowSize size;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &size.w, &size.h) == 2) size.resized = true;
    bench::VirtualScreen screen(size.resized ? size.w : defaultScreenW, size.resized ? size.h : defaultScreenH);
    if (!screen.ok()) {
        std::fprintf(stderr, "cannot start Xvfb (tools/install-deps.sh installs xvfb)\n");
        return 1;
    }
    std::vector<Figures> runs;
    for (int run = 0; run < 3; ++run) {
        const Bare bare = measureBare(argv[0], size);
        if (!(bare.cpuPerSecond > 0) || !(bare.firstPresentMs > 0)) {
            std::fprintf(stderr, "the bare loop showed no picture: nothing to measure against\n");
            return 1;
        }
        Figures f = runGame(present, size);
        f["bare cpu/s"] = bare.cpuPerSecond;
        f["bare start-up ms"] = bare.firstPresentMs;
        f["bare peak MB"] = bare.peakMb;
        for (const char* phase : {"hunt", "print", "travel", "waiting"})
            f[std::string(phase) + " x bare"] = f[std::string(phase) + " cpu/s"] / bare.cpuPerSecond;
        f["start-up x bare"] = f["start-up ms"] / bare.firstPresentMs;
        f["tour peak x bare"] = f["tour peak MB"] / bare.peakMb;
        runs.push_back(f);
        std::fprintf(stderr, "run %d done\n", run + 1);
    }
    report(runs);
    return 0;
}
