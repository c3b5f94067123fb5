#pragma once
// The platform's hosts for the engine, as the game opens them: a window (in a
// browser, the page's canvas) or a headless backend. Declared here so that the
// game never includes the backend; the backend makes them
// (engine/backend/hosts.cpp).
//
//   auto window = GameWindow::open(resourceDir, error);  // null: error says why
//   GameApp app(window->backend(), paths);  ...
//   return window->run(app.engine(), [&] { return driver ? driver->pump() : true; });
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Backend;
class Engine;
class HeadlessBackend;
class WindowedBackend;

class GameWindow {
public:
    // Opens the window, its renderer and the audio device (no audio is not fatal).
    static std::unique_ptr<GameWindow> open(const std::filesystem::path& resourceDir, std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    Backend& backend();
    // Runs frames in real time until the game quits or `beforeFrame` (called
    // before every frame, e.g. the driver's pump) answers false; returns the
    // game's exit status. In a browser it hands the frames to the page and
    // returns 0 at once (the game then keeps to platform/browser_page.h).
    int run(Engine& engine, std::function<bool()> beforeFrame = {});

    // While held, frames still read input and present pictures but run no game
    // time: a host that runs exact frames itself (the browser page's driver) holds it.
    void holdGameTime(bool held);

private:
    explicit GameWindow(std::unique_ptr<WindowedBackend> backend);
    std::unique_ptr<WindowedBackend> m_backend;
};

// The backend without a window or an audio device (engine/backend/headless_backend.h
// says what it does); the driver runs its frames (driver/headless_loop.h).
class HeadlessHost {
public:
    // Null with `error` set when SDL cannot start.
    static std::unique_ptr<HeadlessHost> open(const std::filesystem::path& resourceDir, std::string& error);
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    Backend& backend();

private:
    explicit HeadlessHost(std::unique_ptr<HeadlessBackend> backend);
    std::unique_ptr<HeadlessBackend> m_backend;
};

}  // namespace engine
