#include "platform/browser_page.h"

#include "platform/hosts.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <sstream>
#include <string>

#include "driver/driver.h"
#include "engine.h"
#include "time/clock.h"

namespace engine {

namespace {

// Everything the page runs, made once and kept until the page goes: the
// window, the game and the page's driver.
struct BrowserPage {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<PageGame> game;
    std::istringstream noScript;  // the page hands lines over one at a time
    std::ostringstream answers;
    std::unique_ptr<Driver> driver;
    std::string lastAnswer;
    bool driven = false;
};

// The page's one game. quillmarsh_driver() is called by the page with nothing
// but a line, so this is where it finds the game; the page's runtime never
// exits, so it lives exactly as long as the page.
std::unique_ptr<BrowserPage> page;

// A page opened for driving (tools/web/pre.js: "?driver" in its address) runs
// game time only through the driver, in exact frames, so a scenario answers
// there as it does headless.
bool drivenPage() { return EM_ASM_INT({ return Module['driven'] ? 1 : 0; }) != 0; }

}  // namespace

bool runsInBrowserPage() { return true; }

int runInBrowserPage(std::unique_ptr<GameWindow> window,
                     const std::function<std::unique_ptr<PageGame>(Backend&)>& makeGame) {
    page = std::make_unique<BrowserPage>();
    page->window = std::move(window);
    page->game = makeGame(page->window->backend());
    page->driver = std::make_unique<Driver>(page->game->engine(), page->noScript, page->answers);
    page->game->addDriverCommands(*page->driver);
    page->driven = drivenPage();
    page->window->holdGameTime(page->driven);
    page->game->start();
    return page->window->run(page->game->engine());
}

}  // namespace engine

// The page hidden, or showing its portrait screen (1), or back (0): the game's
// clock stands still meanwhile. A driven page's clock stays with the driver.
extern "C" EMSCRIPTEN_KEEPALIVE void quillmarsh_page_held(int held) {
    using engine::page;
    if (page) page->window->holdGameTime(page->driven || held != 0);
}

// One driver command line in, its JSON answer out (empty for a comment or a
// blank line). The answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillmarsh_driver(const char* line) {
    using engine::page;
    if (!page) return "{\"ok\":false,\"error\":\"the game has not started\"}";
    page->answers.str("");
    engine::Engine& engine = page->game->engine();
    page->driver->runLine(line, [&engine] { engine.advanceFrame(engine::frameMs); });
    page->lastAnswer = page->answers.str();
    while (!page->lastAnswer.empty() && page->lastAnswer.back() == '\n') page->lastAnswer.pop_back();
    return page->lastAnswer.c_str();
}

#else

namespace engine {

bool runsInBrowserPage() { return false; }

int runInBrowserPage(std::unique_ptr<GameWindow>, const std::function<std::unique_ptr<PageGame>(Backend&)>&) {
    return 1;
}

}  // namespace engine

#endif
