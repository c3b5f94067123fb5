#pragma once
// One seed of the random soak: the whole game in-process over the headless
// backend, played by a random player that only does what a player can do (taps
// on what is on screen, touches and drags with up to three fingers, the arc,
// keys, typed text with long and invalid UTF-8, Save/Load/Quit answered both
// ways), and watched for a scene left with nothing to tap and no timer or tween
// running. The player's own draws come from its own generator, so a seed replays
// exactly.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "backend/headless_backend.h"

namespace soak {

struct Options {
    std::uint32_t firstSeed = 1;
    int seeds = 3;
    double minutesPerSeed = 20;  // virtual minutes of play per seed
    double stuckMs = 30000;      // virtual time with nothing to tap and nothing running
    std::filesystem::path resources;
    bool verbose = false;
};

struct SeedResult {
    std::uint32_t seed = 0;
    double virtualMs = 0;
    long actions = 0;
    int restarts = 0;                      // the game quit (or was quit) and was started again
    std::map<std::string, double> sceneMs;  // virtual time spent in each scene
    std::vector<std::string> failures;      // each with the scene, the time and the last actions
};

// The watchdog's view of the run, read from its own thread: a count bumped every
// frame, and the scene of the last frame.
unsigned long long progressCount();
std::string lastProgress();

class Player {
public:
    Player(const Options& options, std::uint32_t seed);
    ~Player();
    SeedResult run();

private:
    void startGame();
    void stopGame();
    void act();
    void frames(int n);
    void check();
    void fail(const std::string& what);
    void note(const std::string& action);

    // Actions.
    void tapSomething();
    void tapControlWord();
    void tapAnywhere();
    void tapAt(float x, float y);
    void fingerDown();
    void fingerMove();
    void fingerUp();
    void dragArc();
    void pressKey();
    void typeText();
    void typeBytes(const std::string& bytes);
    void moveMouse();
    void wait();

    bool chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(m_rng) <= percent; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    float anyX() { return float(between(-40, 1764)); }
    float anyY() { return float(between(-40, 1064)); }

    engine::Engine& eng() { return m_app->engine(); }
    std::vector<const engine::DisplayObject*> tappables();
    const engine::DisplayObject* visibleImage(const std::string& path);

    const Options& m_options;
    SeedResult m_result;
    std::mt19937 m_rng;
    std::filesystem::path m_documents;
    std::unique_ptr<engine::HeadlessBackend> m_backend;
    std::unique_ptr<quill::GameApp> m_app;
    double m_elapsedBefore = 0;  // virtual ms of the games already ended in this seed
    double m_stuckSince = -1;    // virtual ms when nothing to tap and nothing running began
    std::map<int, std::pair<float, float>> m_fingers;  // held touches (ids 2 to 4)
    std::vector<std::string> m_heldKeys;
    std::deque<std::string> m_recent;  // the last actions, for the report
};

}  // namespace soak
