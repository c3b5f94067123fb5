/*
 * Joins the engine, console, context and dialogs into one game. Each member is built from the ones
 * declared before it, and the links that point back are made in the constructor's body. Scenes are
 * registered before the start-up sequence runs.
 */
#include "app/game_app.h"

#include "app/scene_catalogue.h"
#include "app/start_up.h"
#include "console/console_state.h"

namespace quill {

GameApp::GameApp(engine::Backend& backend, engine::Paths paths, GameSettings settings)
    : m_engine(backend, std::move(paths)), m_console(m_engine), m_context(m_engine, m_console, std::move(settings)),
      m_dialogs(m_engine, m_console) {
    m_console.connect(m_context);
    m_context.dialogs = &m_dialogs;
}

// The engine is the first member and so the last destroyed; its scenes must go while the console
// and context still exist.
GameApp::~GameApp() { m_engine.scenes.destroyAll(); }

void GameApp::start(std::uint32_t seed) {
    registerScenes(m_context);
    startUp(m_engine, seed);
    m_engine.scenes.update();  // the title is shown before the first frame
}

void GameApp::addDriverCommands(engine::Driver& driver) {
    // The command keeps `this`, so it must not run once the GameApp is gone.
    driver.addCommand("state", [this](const engine::Driver::Args&, const std::string&) {
        nlohmann::json s;
        s["pace"] = m_context.journey.pace;
        s["gamePaused"] = m_context.gamePaused();
        s["gameover"] = m_context.gameover;
        if (m_context.journey.journeyState) m_context.journey.journeyState(s);
        return s;
    });
    driver.addCommand("console", [this](const engine::Driver::Args&, const std::string&) {
        return consoleState(m_console);
    });
}

}  // namespace quill
