#pragma once
// The whole game over one backend: the engine, the console, the context and the
// scenes. main() makes one; tests and benchmarks make their own.
#include <cstdint>

#include "console/text_console.h"
#include "dialogs/dialogs.h"
#include "driver/driver.h"
#include "engine.h"
#include "game/game_context.h"

namespace engine {
class Backend;
}

namespace quill {

class GameApp {
public:
    GameApp(engine::Backend& backend, engine::Paths paths, GameSettings settings = {});
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    // The scenes go before the console and the context they use.
    ~GameApp();

    // Registers the scenes and runs the start-up sequence (the title comes up on
    // the first frame).
    void start(std::uint32_t seed);
    // The game's own driver commands: `state` and `console`.
    void addDriverCommands(engine::Driver& driver);

    engine::Engine& engine() { return m_engine; }
    GameContext& context() { return m_context; }
    TextConsole& console() { return m_console; }

private:
    engine::Engine m_engine;
    TextConsole m_console;
    GameContext m_context;
    Dialogs m_dialogs;
};

}  // namespace quill
