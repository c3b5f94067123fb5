// The game in a browser page: the engine keeps it for the page's lifetime and
// the page runs its frames (engine/platform/browser_page.h).
#include <memory>

#include "app/game_app.h"
#include "app/run_modes.h"
#include "platform/browser_page.h"

namespace quill {

namespace {

class BrowserGame : public engine::PageGame {
public:
    BrowserGame(engine::Backend& backend, const engine::Paths& paths, const GameSettings& settings,
                std::uint32_t seed)
        : m_app(backend, paths, settings), m_seed(seed) {}

    engine::Engine& engine() override { return m_app.engine(); }
    void addDriverCommands(engine::Driver& driver) override { m_app.addDriverCommands(driver); }
    void start() override { m_app.start(m_seed); }

private:
    GameApp m_app;
    std::uint32_t m_seed;
};

}  // namespace

int runBrowserGame(const Options& options, const engine::Paths& paths, const GameSettings& settings) {
    auto window = openGameWindow(paths);
    if (!window) return 1;
    const std::uint32_t seed = startSeed(options);
    return engine::runInBrowserPage(std::move(window), [&](engine::Backend& backend) {
        return std::make_unique<BrowserGame>(backend, paths, settings, seed);
    });
}

}  // namespace quill
