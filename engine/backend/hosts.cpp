/*
 * Opens two kinds of host, each the owner of one backend. A factory makes the backend, answers
 * null if that fails, and otherwise moves it into a host that forwards calls to it.
 */
#include "platform/hosts.h"

#include "backend/headless_backend.h"
#include "backend/windowed_backend.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::open(const std::filesystem::path& resourceDir, std::string& error) {
    auto backend = WindowedBackend::create(resourceDir, error);
    if (!backend) return nullptr;
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(backend)));
}

GameWindow::GameWindow(std::unique_ptr<WindowedBackend> backend) : m_backend(std::move(backend)) {}
// Destroying the owned backend needs its complete type, which the includes above provide.
GameWindow::~GameWindow() = default;

Backend& GameWindow::backend() { return *m_backend; }

int GameWindow::run(Engine& engine, std::function<bool()> beforeFrame) {
    return m_backend->run(engine, std::move(beforeFrame));
}

void GameWindow::holdGameTime(bool held) { m_backend->holdGameTime(held); }

std::unique_ptr<HeadlessHost> HeadlessHost::open(const std::filesystem::path& resourceDir, std::string& error) {
    auto backend = std::make_unique<HeadlessBackend>(resourceDir);
    // A constructor has no result to test, so ok() is asked; the message is copied out before the
    // return destroys the backend that holds it.
    if (!backend->ok()) {
        error = backend->error();
        return nullptr;
    }
    return std::unique_ptr<HeadlessHost>(new HeadlessHost(std::move(backend)));
}

HeadlessHost::HeadlessHost(std::unique_ptr<HeadlessBackend> backend) : m_backend(std::move(backend)) {}
HeadlessHost::~HeadlessHost() = default;

Backend& HeadlessHost::backend() { return *m_backend; }

}  // namespace engine
