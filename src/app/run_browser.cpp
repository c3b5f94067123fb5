// The game in a browser page (the WebAssembly build). The page's animation
// frames run it; the page may also drive it through quillmarsh_driver(), the
// headless driver's commands one line at a time. Only the browser build has it.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "app/game_app.h"
#include "app/run_modes.h"
#include "backend/windowed_backend.h"
#include "driver/driver.h"

namespace quill {

namespace {

// Everything the page runs, made once and kept until the page goes: run()
// returns at once in a browser, so nothing may live on main()'s stack.
struct BrowserGame {
    std::unique_ptr<engine::WindowedBackend> backend;
    std::unique_ptr<GameApp> app;
    std::istringstream noScript;  // the page hands lines over one at a time
    std::ostringstream answers;
    std::unique_ptr<engine::Driver> driver;
    std::string lastAnswer;
    bool driven = false;
};

BrowserGame* page = nullptr;

// A page opened for driving (tools/web/pre.js: "?driver" in its address) runs
// game time only through the driver, in exact frames, so a scenario answers
// there as it does headless.
bool drivenPage() { return EM_ASM_INT({ return Module['driven'] ? 1 : 0; }) != 0; }

}  // namespace

int runBrowserGame(const Options& options, const engine::Paths& paths, const GameSettings& settings) {
    auto backend = openGameWindow(paths);
    if (!backend) return 1;
    page = new BrowserGame;
    page->backend = std::move(backend);
    page->app = std::make_unique<GameApp>(*page->backend, paths, settings);
    page->driver = std::make_unique<engine::Driver>(page->app->engine(), page->noScript, page->answers);
    page->app->addDriverCommands(*page->driver);
    page->driven = drivenPage();
    page->backend->holdGameTime(page->driven);
    page->app->start(startSeed(options));
    return page->backend->run(page->app->engine());
}

}  // namespace quill

// The page hidden, or showing its portrait screen (1), or back (0): the game's
// clock stands still meanwhile. A driven page's clock stays with the driver.
extern "C" EMSCRIPTEN_KEEPALIVE void quillmarsh_page_held(int held) {
    using quill::page;
    if (page) page->backend->holdGameTime(page->driven || held != 0);
}

// One driver command line in, its JSON answer out (empty for a comment or a
// blank line). The answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillmarsh_driver(const char* line) {
    using quill::page;
    if (!page) return "{\"ok\":false,\"error\":\"the game has not started\"}";
    page->answers.str("");
    engine::Engine& engine = page->app->engine();
    page->driver->runLine(line, [&engine] { engine.advanceFrame(engine::frameMs); });
    page->lastAnswer = page->answers.str();
    while (!page->lastAnswer.empty() && page->lastAnswer.back() == '\n') page->lastAnswer.pop_back();
    return page->lastAnswer.c_str();
}
#endif
