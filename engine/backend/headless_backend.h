#pragma once
// The backend without a window or an audio device: texts and images are measured
// like in the window, sounds are not played (the engine's Audio records them),
// web pages are noted instead of opened, and the tree is drawn into an offscreen
// software surface only when a screenshot is asked for. The surface keeps the
// last picture, and each render paints again only where the tree changed since
// (as the window does), which gives the same pixels as painting it all. Works
// without a display.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "backend/backend.h"
#include "backend/backend_log.h"
#include "backend/sdl_graphics.h"
#include "backend/sdl_libraries.h"
#include "backend/sdl_system.h"

struct SDL_Surface;

namespace engine {

class TreeRenderer;

class HeadlessBackend : public Backend {
public:
    // Resources (fonts, images) are read below `resourceDir`.
    explicit HeadlessBackend(std::filesystem::path resourceDir);
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
    ~HeadlessBackend() override;

    // False when SDL or SDL_ttf could not start (error() says why).
    bool ok() const { return m_sdl.ok(); }
    const std::string& error() const { return m_sdl.error(); }

    Graphics& graphics() override { return m_graphics; }
    AudioDevice& audioDevice() override { return m_audio; }
    System& system() override { return m_system; }
    bool screenshot(Stage& stage, const std::string& file, std::string& error) override;
    // Brings the offscreen picture up to date without saving it, painting only
    // what changed, or all of it when `whole`.
    bool render(Stage& stage, std::string& error, bool whole = false);
    // The offscreen picture (1724 x 1024 ARGB8888) once something was rendered.
    const SDL_Surface* canvas() const { return m_canvas; }
    // From the next render on, the picture is drawn at `scale` pixels per
    // content unit (the content's size times it, rounded), as a window of
    // another size draws it; 1, the default, is the 1724 x 1024 picture of the
    // screenshots. For the tests of drawing at other sizes.
    void setPictureScale(float scale);
    unsigned long long takeTextRenders() override;
    void attachLog(Log& log) override { m_log.attach(log); }

    const std::vector<std::string>& openedUrls() const { return m_system.openedUrls(); }
    int documentWrites() const { return m_system.documentWrites(); }

private:
    bool ensureCanvas(std::string& error);

    BackendLog m_log;
    SdlLibraries m_sdl;
    SdlGraphics m_graphics;
    SilentAudioDevice m_audio;
    HeadlessSystem m_system;
    float m_scale = 1;
    SDL_Surface* m_canvas = nullptr;            // made on the first screenshot
    std::unique_ptr<TreeRenderer> m_renderer;  // draws into m_canvas; kept so text textures stay valid
};

}  // namespace engine
