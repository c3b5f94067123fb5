#pragma once
// The game in a browser page (the WebAssembly build). There main() cannot keep
// its stack: it hands the game to the page and returns, and the page's
// animation frames run it from then on. The page may also drive it through
// quillmarsh_driver(), the headless driver's commands one line at a time.
// Declared here for the game; the backend makes it (engine/backend/browser_page.cpp).
#include <functional>
#include <memory>

namespace engine {

class Backend;
class Driver;
class Engine;
class GameWindow;

// True in the browser build, where main() must end with runInBrowserPage().
bool runsInBrowserPage();

// What the page keeps alive for as long as it lives: the game over the window.
class PageGame {
public:
    virtual ~PageGame() = default;
    virtual Engine& engine() = 0;
    // Adds the game's own commands to the page's driver, before start().
    virtual void addDriverCommands(Driver& driver) = 0;
    // Starts the game; its first frame comes with the page's next animation frame.
    virtual void start() = 0;
};

// Builds the game over `window`'s backend with `makeGame`, gives it the page's
// driver, starts it and hands its frames to the page; both are kept until the
// page goes. Returns at once with 0 in a browser; elsewhere it runs nothing
// and answers 1.
int runInBrowserPage(std::unique_ptr<GameWindow> window,
                     const std::function<std::unique_ptr<PageGame>(Backend&)>& makeGame);

}  // namespace engine
