// The console's printing cost against the length of the text, which must grow
// linearly whatever reaches it (a typed name has no length limit): a fast
// message (the status report) and a slow print taken to its end at one
// character a step. Run: build/bench/console_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "backend/headless_backend.h"
#include "console/console_grid.h"
#include "console/slow_print.h"
#include "console/text_console.h"

namespace {

// One run of letters without a line break, as a very long typed name is: the
// grid must wrap it all in one PRINT.
std::string longText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; i < bytes; ++i) text += char('a' + i % 26);
    return text;
}

quill::ConsoleGrid freshGrid(const quill::ConsoleLayout& layout) {
    quill::ConsoleGrid grid;
    grid.setLayout(layout);
    grid.createRows();
    grid.CLS();
    return grid;
}

void BM_GridPrintLongText(benchmark::State& state) {
    const quill::ConsoleLayout& layout = quill::consoleLayoutFor("EN");
    const std::string text = longText(std::size_t(state.range(0)));
    for (auto _ : state) {
        quill::ConsoleGrid grid = freshGrid(layout);
        grid.PRINT(text);
        benchmark::DoNotOptimize(grid.rows().data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GridPrintLongText)->RangeMultiplier(4)->Range(1 << 14, 1 << 24)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SlowPrintWholeText(benchmark::State& state, const char* code) {
    const quill::ConsoleLayout& layout = quill::consoleLayoutFor(code);
    const std::string text = longText(std::size_t(state.range(0)));
    for (auto _ : state) {
        quill::ConsoleGrid grid = freshGrid(layout);
        quill::SlowPrint slow;
        slow.start(text, {}, layout.japanese);
        while (slow.coPrintOneCharOfSlowPrint(grid, layout)) {
        }
        benchmark::DoNotOptimize(grid.rows().data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_SlowPrintWholeText, latin, "EN")
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_SlowPrintWholeText, japanese, "JP")
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The whole fast message as the journey shows it (conversion, line breaks, the
// rows copied to their labels), with a headless game's console.
void BM_PrintFastLongText(benchmark::State& state, const char* code) {
    const std::filesystem::path documents = std::filesystem::temp_directory_path() / "quillmarsh-bench";
    engine::HeadlessBackend backend{QUILLMARSH_RESOURCES_DIR};
    quill::GameApp app{backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, documents)};
    app.engine().log.setEcho(false);
    app.start(1);
    engine::Group* view = app.engine().stage.newGroup(app.engine().stage.dialogLayer());
    quill::TextConsole& console = app.console();
    console.initTextScreen(view, code);
    const std::string text = longText(std::size_t(state.range(0)));
    for (auto _ : state) {
        console.CLS();
        console.PRINTFAST(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_PrintFastLongText, latin, "EN")
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 24)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_PrintFastLongText, japanese, "JP")
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
