#pragma once
// The backend of a real window: a resizable window titled "Quillmarsh" that
// shows the 1724 x 1024 content area letterboxed, drawn at the window's own
// resolution (FramePresenter), SDL_mixer audio, the mouse and each finger as
// touch and tap, keys by the game's names, F11 for fullscreen. A new picture
// is presented only when the display tree changed or the window needs one, and
// then only the changed part is painted again (FramePresenter).
//
//   auto backend = WindowedBackend::create(resourceDir, error);  // null: error says why
//   GameApp app(*backend, paths);  ...
//   return backend->run(app.engine(), [&] { return driver ? driver->pump() : true; });
//
// The game's logic advances in fixed steps of 1000/60 ms, as headless, catching
// up after a slow frame; only the drawing follows real time. run() repeats
// frame(), sleeping until the next step is due (every third step while the
// picture is still, IdlePacing); in a browser it hands frame() to the page's
// animation frames instead and returns at once.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "backend/backend_log.h"
#include "backend/sdl_graphics.h"
#include "backend/sdl_libraries.h"
#include "backend/sdl_system.h"
#include "time/fixed_steps.h"
#include "time/idle_pacing.h"

struct SDL_Window;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

class Engine;
class MouseTouch;
class FingerTouch;
class FramePresenter;
class SdlAudioDevice;

class WindowedBackend : public Backend {
public:
    // Opens the window, its renderer and the audio device (no audio is not fatal).
    static std::unique_ptr<WindowedBackend> create(std::filesystem::path resourceDir, std::string& error);
    WindowedBackend(const WindowedBackend&) = delete;
    WindowedBackend& operator=(const WindowedBackend&) = delete;
    ~WindowedBackend() override;

    Graphics& graphics() override { return m_graphics; }
    AudioDevice& audioDevice() override;
    System& system() override { return m_system; }
    // The content area as it is now, drawn at 1724 x 1024 whatever the window size.
    bool screenshot(Stage& stage, const std::string& file, std::string& error) override;
    unsigned long long takeTextRenders() override;
    FrameTimes takeFrameTimes() override;
    void attachLog(Log& log) override { m_log.attach(log); }

    // Runs frames until the game quits or `beforeFrame` (called before every frame,
    // e.g. the driver's pump) answers false; returns the game's exit status. In a
    // browser it returns 0 at once and the page runs the frames, so the caller
    // keeps the backend and the engine alive as long as the page.
    int run(Engine& engine, std::function<bool()> beforeFrame = {});

    // The same loop one frame at a time: start() once, then frame() until it
    // answers false. frame() does not wait: it runs the steps that real time
    // owes since the last call (none, one, or several after a stall).
    void start(Engine& engine, std::function<bool()> beforeFrame = {});
    bool frame();
    // Milliseconds until the next step is due (zero or less: now).
    double msUntilNextStep() const;

    // While held, frame() still reads input and presents pictures but runs no game
    // time: a host that runs exact frames itself (the browser page's driver) holds it.
    void holdGameTime(bool held) { m_gameTimeHeld = held; }

private:
    explicit WindowedBackend(std::filesystem::path resourceDir);
    bool open(std::string& error);
    bool handleInput(const SDL_Event& e);
    void handleWindow(const SDL_Event& e);
    void handleKey(const SDL_Event& e);
    void handleFinger(const SDL_TouchFingerEvent& f);
    // A mouse event at window position (x, y), in content units.
    void pointer(void (MouseTouch::*what)(float, float), int x, int y);
    void toggleFullscreen();
    void present();

    BackendLog m_log;
    SdlLibraries m_sdl;
    SdlGraphics m_graphics;
    SdlSystem m_system;
    std::unique_ptr<SdlAudioDevice> m_audio;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<FramePresenter> m_presenter;

    // The run under way (start to the end of frame()).
    Engine* m_engine = nullptr;
    std::function<bool()> m_beforeFrame;
    std::unique_ptr<MouseTouch> m_mouse;
    std::unique_ptr<FingerTouch> m_fingers;
    unsigned long long m_lastTicks = 0;  // SDL performance counter at the last frame
    FixedSteps m_steps;                  // real time not yet run as steps
    IdlePacing m_pacing;                 // in ms of the performance counter
    bool m_inputEndsSleep = false;       // the video driver can sleep until input (then still screens do)
    bool m_firstFrame = true;
    FrameTimes m_times;
    bool m_needsPicture = true;  // the picture must be shown even if the tree did not change
    bool m_repaintAll = true;    // resized, exposed, first frame: paint all of it
    bool m_gameTimeHeld = false;
};

}  // namespace engine
