// The engine's costs, headless: frames per second while the console slow-prints,
// text textures rendered per frame when nothing changes, and the peak resident
// memory of the game. Run: build/bench/engine_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/game_app.h"
#include "backend/headless_backend.h"
#include "console/text_console.h"

namespace {

struct HeadlessGame {
    std::filesystem::path documents = std::filesystem::temp_directory_path() / "quillmarsh-bench";
    engine::HeadlessBackend backend{QUILLMARSH_RESOURCES_DIR};
    quill::GameApp app{backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, documents)};

    HeadlessGame() {
        app.engine().log.setEcho(false);
        app.start(1);
    }
    engine::Engine& engine() { return app.engine(); }
};

// A console printing a long text at the fastest delay the game uses.
void startSlowPrint(HeadlessGame& game, engine::Group& view) {
    quill::TextConsole& console = game.app.console();
    console.initTextScreen(&view, "EN");
    console.showTextArea();
    console.CLS();
    console.RESETQUE();
    for (int i = 0; i < 200; ++i) console.QUESLOWPRINT("The caravan rolls north through the mist.^");
    console.SLOWPRINT(50, "", [] {});
}

void BM_FramesWhileSlowPrinting(benchmark::State& state) {
    HeadlessGame game;
    engine::Group* view = game.engine().stage.newGroup(game.engine().stage.dialogLayer());
    startSlowPrint(game, *view);
    quill::TextConsole& console = game.app.console();
    for (auto _ : state) {
        game.engine().advanceFrame(engine::frameMs);
        if (!console.charTimerRunning()) startSlowPrint(game, *view);  // keep it printing
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramesWhileSlowPrinting)->Unit(benchmark::kMicrosecond);

// Redraws the whole picture every frame, as a backend that ignored the change
// mark would: cached text textures must not be rendered again.
void BM_TextRendersPerIdleFrame(benchmark::State& state) {
    HeadlessGame game;
    game.engine().advanceFrame(engine::frameMs);
    std::string error;
    game.backend.render(game.engine().stage, error);
    game.backend.takeTextRenders();
    unsigned long long renders = 0;
    for (auto _ : state) {
        game.engine().advanceFrame(engine::frameMs);
        game.backend.render(game.engine().stage, error, true);
        renders += game.backend.takeTextRenders();
    }
    state.counters["textRendersPerFrame"] = double(renders) / double(state.iterations());
}
BENCHMARK(BM_TextRendersPerIdleFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// The whole front end played through once, then the peak resident set of the process.
void BM_PeakResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        engine::Group* view = game.engine().stage.newGroup(game.engine().stage.dialogLayer());
        startSlowPrint(game, *view);
        std::string error;
        for (int i = 0; i < 600; ++i) {
            game.engine().advanceFrame(engine::frameMs);
            if (i % 60 == 0) game.backend.render(game.engine().stage, error);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
