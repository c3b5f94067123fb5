// How fast the journey simulates, headless: one hour of play with the caravan
// moving over a level of N boxes, and the cost of one game-loop tick against N.
// Run: build/bench/journey_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "backend/headless_backend.h"
#include "console/text_console.h"
#include "frontend/choose_difficulty_scene.h"
#include "journey/game_loop.h"
#include "journey/journey_scene.h"

namespace fs = std::filesystem;

namespace {

// The staged resources with a level of `boxes` boxes: the start box, then road
// boxes on a grid over the map that the caravan's path crosses.
fs::path resourcesWithBoxes(int boxes) {
    fs::path dir = fs::temp_directory_path() / ("quillmarsh-bench-" + std::to_string(boxes));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(QUILLMARSH_RESOURCES_DIR))
        if (e.path().filename() != "level.json") fs::create_directory_symlink(e.path(), dir / e.path().filename());
    nlohmann::json level = nlohmann::json::array();
    level.push_back({{"x", 862}, {"y", 880}, {"label", "mist_end_exit"}, {"color", "colorRed"}, {"size", 32}});
    const int columns = 25;
    for (int i = 1; i < boxes; ++i)
        level.push_back({{"x", 150 + 55 * (i % columns)}, {"y", 140 + 30 * (i / columns % 25)},
                         {"label", "road"}, {"color", "colorRed"}, {"size", 32}});
    std::ofstream(dir / "level.json") << level.dump();
    return dir;
}

struct JourneyRun {
    fs::path resources;
    engine::HeadlessBackend backend;
    quill::GameApp app;

    explicit JourneyRun(int boxes)
        : resources(resourcesWithBoxes(boxes)),
          backend(resources),
          app(backend, engine::Paths(resources, fs::temp_directory_path() / "quillmarsh-bench-docs")) {
        engine::Engine& e = app.engine();
        e.log.setEcho(false);
        app.start(1);
        e.advanceFrame(engine::frameMs);
        e.store.set("language", "English");
        quill::applyDifficulty(e.store, quill::difficulties()[0]);
        // Enough unicorns and food that an hour of travel neither tires nor starves them.
        e.store.set("NumberOfUnicorns", 400);
        e.store.set("KGofFood", 100000);
        e.scenes.gotoScene("mainGameScreen");
        frames(2);
        closeMessage();
        for (int i = 0; i < 2; ++i) {  // the pace button, twice: pace 1
            e.input.touch({engine::TouchPhase::began, 1300, 50});
            e.input.touch({engine::TouchPhase::ended, 1300, 50});
            e.input.tap(1300, 50);
        }
        frames(1);
    }
    ~JourneyRun() { fs::remove_all(resources); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app.engine().advanceFrame(engine::frameMs);
    }
    void closeMessage() {
        quill::TextConsole& c = app.console();
        for (int i = 0; i < 3000 && c.charTimerRunning(); ++i) frames(1);
        c.continue_();
        frames(1);
    }
    // Every tick draws one event; a draw of 10000 is no event, so the hour runs
    // without messages or hand-overs whatever the seed.
    void forceQuietTicks(int ticks) { app.engine().random.force(std::deque<int>(std::size_t(ticks), 10000)); }
};

void BM_OneHourOfPlay(benchmark::State& state) {
    const int boxes = int(state.range(0));
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        JourneyRun run(boxes);
        run.forceQuietTicks(4000);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        run.frames(60 * 60 * 60);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        quill::GameContext& c = run.app.context();
        if (c.journey.pace != 1 || c.gamePaused() || c.gameover) {
            for (auto& l : run.app.engine().log.takeRecent()) fprintf(stderr, "%s\n", l.c_str());
            fprintf(stderr, "pace %g paused %d gameover %d scene %s\n", c.journey.pace, c.gamePaused(), c.gameover,
                    run.app.engine().scenes.currentName().c_str());
            state.SkipWithError("the caravan stopped during the hour");
            break;
        }
    }
    state.counters["timesRealTime"] = 3600.0 / wall;
}
BENCHMARK(BM_OneHourOfPlay)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

// One game-loop tick alone (the move and the scan of every box) per iteration.
void BM_TickCost(benchmark::State& state) {
    JourneyRun run(int(state.range(0)));
    run.forceQuietTicks(1000000);
    auto* scene = dynamic_cast<quill::JourneyScene*>(run.app.engine().scenes.current());
    if (!scene || !scene->journey()) {
        state.SkipWithError("the journey is not shown");
        return;
    }
    for (auto _ : state) quill::gameloop(*scene->journey());
    state.counters["boxes"] = double(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TickCost)->RangeMultiplier(2)->Range(64, 4096)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
