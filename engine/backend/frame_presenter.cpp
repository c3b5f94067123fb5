#include "backend/frame_presenter.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <filesystem>
#include <string>

#include "backend/surface_presenter.h"
#include "backend/texture_presenter.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// The page's canvas is sized and letterboxed for the renderer; the browser
// composes it anyway.
bool drawsOnTheCpu(const SDL_RendererInfo&) { return false; }

// Whether the canvas's WebGL context keeps its drawing buffer between frames
// (tools/web/pre.js asks for it); WebGL's default clears it after each one.
bool keepsBackBuffer() {
    return EM_ASM_INT({
               return typeof GLctx !== 'undefined' && GLctx && GLctx.getContextAttributes().preserveDrawingBuffer ? 1
                                                                                                                  : 0;
           }) != 0;
}

// Whether the browser's WebGL draws on the CPU (or there is none), asked of a
// canvas of its own: the game's canvas, once it has a WebGL context, can never
// have a 2D one. Such a browser composites the page on the CPU too and reads
// a WebGL canvas back whole after every frame that touched it, which costs more
// than painting the changed rectangles in software into a 2D canvas.
bool pageDrawsOnTheCpu() {
    return EM_ASM_INT({
               var gl = document.createElement('canvas').getContext('webgl');
               if (!gl) return 1;
               var info = gl.getExtension('WEBGL_debug_renderer_info');
               var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
               var lose = gl.getExtension('WEBGL_lose_context');
               if (lose) lose.loseContext();
               return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
           }) != 0;
}
#else
bool keepsBackBuffer() { return false; }

// What actually draws for an OpenGL renderer ("llvmpipe" when the CPU does),
// or "" for other renderers.
std::string glRenderer(const SDL_RendererInfo& info) {
    if (!info.name || std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool drawsOnTheCpu(const SDL_RendererInfo& info) {
    if (info.name && std::string(info.name) == "software") return true;
    const std::string gl = glRenderer(info);
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (gl.find(cpu) != std::string::npos) return true;
    return false;
}
#endif

// A Linux desktop without a single DRM render node has no GPU to draw with:
// there is no need to start OpenGL (whose CPU rasteriser alone takes tens of
// megabytes) just to find that out. A page asks its browser (see above).
bool noGpuDevice() {
#if defined(__EMSCRIPTEN__)
    return pageDrawsOnTheCpu();
#elif defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

}  // namespace

std::unique_ptr<FramePresenter> FramePresenter::create(SDL_Window* window, SdlGraphics& graphics, BackendLog& log,
                                                       std::string& error) {
    const char* forced = SDL_getenv("QUILLMARSH_PRESENT");
    const std::string choice = forced ? forced : "";
    const bool surface = choice == "surface" || (choice.empty() && !SDL_getenv("SDL_RENDER_DRIVER") && noGpuDevice());
    if (!surface) {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                             SDL_RENDERER_TARGETTEXTURE);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (r) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            if (choice == "texture" || !drawsOnTheCpu(info))
                return std::make_unique<TexturePresenter>(window, r, graphics, log, keepsBackBuffer());
            // The CPU paints either way: the window surface is cheaper (see
            // docs/engineering-notes.md), and it needs the window without a renderer.
            SDL_DestroyRenderer(r);
        }
    }
    std::unique_ptr<FramePresenter> p = SurfacePresenter::create(window, graphics, log, error);
    if (!p && error.empty()) error = std::string("cannot draw in the window: ") + SDL_GetError();
    return p;
}

}  // namespace engine
