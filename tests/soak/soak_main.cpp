// The random soak: plays many seeds of the whole game with random legal input and
// fails (exit status 1) when a scene is left with nothing to tap and nothing
// running, or (status 3) when the game stops making progress for `--hang-seconds`
// of wall time. Built with the sanitizers, any report of theirs ends the run too.
//
//   quillmarsh_soak --resources DIR [--first-seed N] [--seeds N] [--minutes M]
//                   [--stuck-seconds S] [--hang-seconds S] [--verbose]
//
// `--minutes` is virtual play per seed; a failure names its seed, and the same
// arguments with `--first-seed SEED --seeds 1` replay it exactly.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "soak/soak_player.h"

namespace {

std::mutex finishMutex;
std::condition_variable finishSignal;
bool finished = false;  // under finishMutex

// Wakes every second; when the frames have stopped for `seconds`, reports where
// and ends the process (a hang cannot be unwound from another thread).
void watch(int seconds, const std::atomic<std::uint32_t>& seed) {
    unsigned long long last = soak::progressCount();
    int still = 0;
    std::unique_lock<std::mutex> lock(finishMutex);
    while (!finishSignal.wait_for(lock, std::chrono::seconds(1), [] { return finished; })) {
        const unsigned long long now = soak::progressCount();
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= seconds) {
            std::cerr << "soak: HANG: seed " << seed.load() << " made no progress for " << seconds
                      << " s of wall time, in scene \"" << soak::lastProgress() << "\"\n";
            std::_Exit(3);
        }
    }
}

bool readArgs(int argc, char** argv, soak::Options& o, int& hangSeconds) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "soak: " << name << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--resources") o.resources = next("--resources");
        else if (a == "--first-seed") o.firstSeed = std::uint32_t(std::stoul(next("--first-seed")));
        else if (a == "--seeds") o.seeds = std::stoi(next("--seeds"));
        else if (a == "--minutes") o.minutesPerSeed = std::stod(next("--minutes"));
        else if (a == "--stuck-seconds") o.stuckMs = 1000 * std::stod(next("--stuck-seconds"));
        else if (a == "--hang-seconds") hangSeconds = std::stoi(next("--hang-seconds"));
        else if (a == "--verbose") o.verbose = true;
        else {
            std::cerr << "soak: unknown argument " << a << "\n";
            return false;
        }
    }
    return !o.resources.empty();
}

}  // namespace

int main(int argc, char** argv) {
    soak::Options options;
    int hangSeconds = 120;
    if (!readArgs(argc, argv, options, hangSeconds)) {
        std::cerr << "usage: quillmarsh_soak --resources DIR [--first-seed N] [--seeds N] [--minutes M]"
                     " [--stuck-seconds S] [--hang-seconds S] [--verbose]\n";
        return 2;
    }
    std::atomic<std::uint32_t> currentSeed{options.firstSeed};
    std::thread watchdog(watch, hangSeconds, std::cref(currentSeed));

    const auto wallStart = std::chrono::steady_clock::now();
    double virtualMs = 0;
    long actions = 0;
    int restarts = 0, failed = 0;
    std::map<std::string, double> sceneMs;
    for (int i = 0; i < options.seeds; ++i) {
        const std::uint32_t seed = options.firstSeed + std::uint32_t(i);
        currentSeed = seed;
        soak::Player player(options, seed);
        soak::SeedResult r = player.run();
        virtualMs += r.virtualMs;
        actions += r.actions;
        restarts += r.restarts;
        for (const auto& [scene, ms] : r.sceneMs) sceneMs[scene] += ms;
        for (const std::string& f : r.failures) std::cerr << "soak: FAILED: " << f << "\n";
        if (!r.failures.empty()) ++failed;
    }
    {
        std::lock_guard<std::mutex> lock(finishMutex);
        finished = true;
    }
    finishSignal.notify_one();
    watchdog.join();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "soak: " << options.seeds << " seeds from " << options.firstSeed << ", " << virtualMs / 3600000
              << " virtual hours, " << actions << " actions, " << restarts << " restarts of the game, " << wall
              << " s wall; " << failed << " seeds failed\n";
    std::cout << "soak: virtual time by scene:";
    for (const auto& [scene, ms] : sceneMs) std::cout << " " << scene << " " << int(ms / 1000) << " s;";
    std::cout << "\n";
    return failed ? 1 : 0;
}
