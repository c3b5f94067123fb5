// How the editor's Load grows with the number of boxes: the file is read, the
// boxes shown are removed (last first) and the new ones made. It must grow
// linearly; it once grew with the square of the count.
// Run: build/bench/level_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/headless_backend.h"
#include "engine.h"
#include "level/level_boxes.h"

namespace fs = std::filesystem;

namespace {

fs::path levelWithBoxes(int boxes) {
    const fs::path file = fs::temp_directory_path() / ("quillmarsh-level-bench-" + std::to_string(::getpid()) + ".json");
    nlohmann::json level = nlohmann::json::array();
    for (int i = 0; i < boxes; ++i)
        level.push_back({{"x", 150 + i % 1400}, {"y", 140 + i / 1400 % 750}, {"label", "road"}, {"color", "colorRed"},
                         {"size", 32}});
    std::ofstream(file) << level.dump();
    return file;
}

// Load over a screen that already shows as many boxes, as the editor's second
// Load does; the scene's other objects sit above the boxes, as in the editor.
void BM_EditorLoad(benchmark::State& state) {
    const int boxes = int(state.range(0));
    const fs::path file = levelWithBoxes(boxes);
    engine::HeadlessBackend backend{QUILLMARSH_RESOURCES_DIR};
    engine::Engine engine{backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, fs::temp_directory_path())};
    engine.log.setEcho(false);
    engine::Group& view = *engine.stage.newGroup(engine.stage.sceneLayer());
    engine::Group& layer = *view.addGroup();
    for (int i = 0; i < 40; ++i) engine.stage.newRect(view, 10, 10, 5, 5);
    quill::LevelBoxes boxesShown(engine, layer, 0.3f);
    boxesShown.loadFromJson(file);
    for (auto _ : state) {
        boxesShown.loadFromJson(file);
        engine.log.takeRecent();
    }
    if (boxesShown.boxes().size() != std::size_t(boxes)) state.SkipWithError("the level did not load");
    fs::remove(file);
    state.counters["boxes"] = double(boxes);
    state.SetComplexityN(boxes);
}
BENCHMARK(BM_EditorLoad)->RangeMultiplier(2)->Range(12500, 200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
