#include "backend/windowed_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "backend/finger_touch.h"
#include "backend/key_names.h"
#include "backend/mouse_touch.h"
#include "backend/sdl_audio_device.h"
#include "backend/frame_presenter.h"
#include "backend/tree_renderer.h"
#include "engine.h"

namespace engine {

namespace {

constexpr Uint32 videoSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// The content size, shrunk to fit the usable part of the display when it is smaller.
void initialWindowSize(int& w, int& h) {
    w = int(contentWidth);
    h = int(contentHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (usable.w >= w && usable.h >= h) return;
    const double scale = 0.9 * std::min(usable.w / contentWidth, usable.h / contentHeight);
    w = int(contentWidth * scale);
    h = int(contentHeight * scale);
}

double ticksToMs(Uint64 ticks) { return double(ticks) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

}  // namespace

std::unique_ptr<WindowedBackend> WindowedBackend::create(std::filesystem::path resourceDir, std::string& error) {
    std::unique_ptr<WindowedBackend> b(new WindowedBackend(std::move(resourceDir)));
    if (!b->open(error)) return nullptr;
    return b;
}

WindowedBackend::WindowedBackend(std::filesystem::path resourceDir)
    : m_sdl(videoSubsystems), m_graphics(std::move(resourceDir), m_log), m_system(m_log) {}

WindowedBackend::~WindowedBackend() {
    m_presenter.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    m_audio.reset();
}

bool WindowedBackend::open(std::string& error) {
    if (!m_sdl.ok()) {
        error = m_sdl.error();
        return false;
    }
    int w, h;
    initialWindowSize(w, h);
    m_window = SDL_CreateWindow("Quillmarsh", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    m_presenter = FramePresenter::create(m_window, m_graphics, m_log, error);
    if (!m_presenter) return false;
    m_log.line("Drawing into " + m_presenter->describe());
    // Only these video drivers sleep in SDL_WaitEventTimeout until input comes;
    // the others (offscreen, KMS/DRM, ...) poll every millisecond inside it,
    // which would cost far more than the steps a still screen saves.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    m_inputEndsSleep = name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
    m_audio = std::make_unique<SdlAudioDevice>(m_log);
    return true;
}

AudioDevice& WindowedBackend::audioDevice() { return *m_audio; }

unsigned long long WindowedBackend::takeTextRenders() { return m_presenter->renderer().takeTextRenders(); }

FrameTimes WindowedBackend::takeFrameTimes() {
    FrameTimes t = m_times;
    m_times = {};
    return t;
}

bool WindowedBackend::screenshot(Stage& stage, const std::string& file, std::string& error) {
    const bool ok = m_presenter->screenshot(stage.root(), file, error);
    m_needsPicture = true;  // some drivers lose the back buffer when the target changes
    return ok;
}

void WindowedBackend::start(Engine& engine, std::function<bool()> beforeFrame) {
    m_engine = &engine;
    m_beforeFrame = std::move(beforeFrame);
    m_mouse = std::make_unique<MouseTouch>(engine.input);
    m_fingers = std::make_unique<FingerTouch>(engine.input);
    m_firstFrame = true;
    m_needsPicture = m_repaintAll = true;
    attachLog(engine.log);
}

int WindowedBackend::run(Engine& engine, std::function<bool()> beforeFrame) {
    start(engine, std::move(beforeFrame));
#ifdef __EMSCRIPTEN__
    // The browser calls frame() on every animation frame; the page must not block.
    emscripten_set_main_loop_arg(
        [](void* self) {
            if (!static_cast<WindowedBackend*>(self)->frame()) emscripten_cancel_main_loop();
        },
        this, 0, false);
    return 0;
#endif
    while (frame()) {
        // Pictures are presented only on change, so vsync alone cannot pace the
        // loop: it sleeps until the next step is due. Rounded up, not down: a
        // step taken up to a millisecond late is caught up by the fixed steps,
        // while the last fraction of a millisecond rounded down was spent
        // spinning through frame() on every step of a waiting screen.
        const double nowMs = ticksToMs(SDL_GetPerformanceCounter());
        const bool still = m_inputEndsSleep && m_pacing.still(nowMs);
        const double idle = still ? m_pacing.sleepMs(nowMs, msUntilNextStep()) : msUntilNextStep();
        if (idle <= 0) continue;
        // A still screen's longer sleep ends at the first input; an active one
        // reads its input at the next step anyway, so a stream of mouse motion
        // does not wake it more often.
        if (still) SDL_WaitEventTimeout(nullptr, int(std::ceil(idle)));
        else SDL_Delay(Uint32(std::ceil(idle)));
    }
    m_mouse.reset();
    m_fingers.reset();
    m_engine = nullptr;
    return engine.system.exitStatus();
}

// The game's logic moves in fixed steps of frameMs, as in the headless backend,
// so that a recorded game replays exactly; only the picture follows real time.
bool WindowedBackend::frame() {
    Engine& engine = *m_engine;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (m_firstFrame) m_steps.start();
    else m_steps.add(ticksToMs(now - m_lastTicks));
    m_firstFrame = false;
    m_lastTicks = now;

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (handleInput(e)) {
            m_engine->endInput();
            m_pacing.active(ticksToMs(now));
        } else {
            handleWindow(e);
        }
    }
    Uint64 pumping = 0;  // the driver may wait for its next command: not the frame's work
    while (!m_gameTimeHeld && m_steps.due()) {
        const Uint64 pumpStart = SDL_GetPerformanceCounter();
        if (m_beforeFrame && !m_beforeFrame()) return false;
        pumping += SDL_GetPerformanceCounter() - pumpStart;
        if (!engine.running()) return false;
        m_steps.take();
        engine.advanceFrame(frameMs);
    }
    if (!engine.running()) return false;
    const bool changed = engine.stage.takeChanged();
    if (changed || m_needsPicture) present();
    ++m_times.frames;
    m_times.longestFrameMs =
        std::max(m_times.longestFrameMs, ticksToMs(SDL_GetPerformanceCounter() - now - pumping));
    return true;
}

double WindowedBackend::msUntilNextStep() const {
    return m_steps.msUntilDue(ticksToMs(SDL_GetPerformanceCounter() - m_lastTicks));
}

void WindowedBackend::present() {
    m_presenter->present(m_engine->stage.root(), m_repaintAll);
    m_pacing.active(ticksToMs(SDL_GetPerformanceCounter()));
    m_needsPicture = m_repaintAll = false;
    ++m_times.presents;
}

// The mouse, the fingers and the keys; true when the event was input. Each
// window event is one piece of input, as each driver command is. The mouse
// events SDL makes from the first finger are dropped: the finger's own events
// come too, and they keep fingers apart.
bool WindowedBackend::handleInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(e.tfinger); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return true;
            break;
        default: break;
    }
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) pointer(&MouseTouch::press, e.button.x, e.button.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointer(&MouseTouch::release, e.button.x, e.button.y);
            return true;
        case SDL_MOUSEMOTION: pointer(&MouseTouch::motion, e.motion.x, e.motion.y); return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(e); return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            m_mouse->cancel();
            m_fingers->cancelAll();
            return true;
        default: break;
    }
    return false;
}

void WindowedBackend::handleWindow(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: m_engine->system.requestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: m_engine->system.requestQuit(); break;
                // The pointer or the focus coming and going, or the window moved,
                // leaves its pixels as they were: no picture for those.
                case SDL_WINDOWEVENT_ENTER:
                case SDL_WINDOWEVENT_LEAVE:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_TAKE_FOCUS:
                case SDL_WINDOWEVENT_MOVED: break;
                default: m_needsPicture = m_repaintAll = true;  // exposed, resized, shown, restored, ...
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            m_presenter->deviceLost();
            m_needsPicture = m_repaintAll = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            m_presenter->targetsLost();
            m_needsPicture = m_repaintAll = true;
            break;
        default: break;
    }
}

void WindowedBackend::pointer(void (MouseTouch::*what)(float, float), int x, int y) {
    float cx = float(x), cy = float(y);
    m_presenter->toContent(cx, cy);
    (m_mouse.get()->*what)(cx, cy);
}

// Fingers come in parts of the window (no renderer has a logical size: the
// picture is letterboxed by the presenter, which maps them as it maps the mouse).
void WindowedBackend::handleFinger(const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    float x = f.x * float(w), y = f.y * float(h);
    m_presenter->toContent(x, y);
    if (f.type == SDL_FINGERDOWN) m_fingers->down(f.fingerId, x, y, fingerReach(float(w), float(h)));
    else if (f.type == SDL_FINGERMOTION) m_fingers->motion(f.fingerId, x, y);
    else m_fingers->up(f.fingerId, x, y);
}

void WindowedBackend::handleKey(const SDL_Event& e) {
    if (e.key.repeat) return;  // one down and one up per press
    const bool down = e.type == SDL_KEYDOWN;
    if (e.key.keysym.sym == SDLK_F11) {
        if (down) toggleFullscreen();
        return;
    }
    KeyEvent k;
    k.keyName = keyName(e.key.keysym.sym);
    k.phase = down ? KeyPhase::down : KeyPhase::up;
    m_engine->input.key(k);
}

void WindowedBackend::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    m_needsPicture = m_repaintAll = true;
}

}  // namespace engine
