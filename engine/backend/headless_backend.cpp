/*
 * Draws a stage into an ARGB8888 software surface that is made on the first render and kept along
 * with its renderer. Rendering goes through ensureCanvas(), which makes whichever of the two is
 * missing, then repaints and presents; a screenshot is a render followed by writing the surface as
 * a PNG. The renderer draws into the surface, so where both are given up the renderer goes first.
 */
#include "backend/headless_backend.h"

#include <SDL.h>

#include <cmath>

#include "backend/png_file.h"
#include "backend/tree_renderer.h"
#include "display/stage.h"

namespace engine {

HeadlessBackend::HeadlessBackend(std::filesystem::path resourceDir)
    : m_sdl(0), m_graphics(std::move(resourceDir), m_log), m_system(m_log) {
    if (!m_sdl.ok()) m_log.line("Headless backend: " + m_sdl.error());
}

HeadlessBackend::~HeadlessBackend() {
    m_renderer.reset();
    if (m_canvas) SDL_FreeSurface(m_canvas);
}

void HeadlessBackend::setPictureScale(float scale) {
    m_renderer.reset();
    if (m_canvas) SDL_FreeSurface(m_canvas);
    m_canvas = nullptr;
    m_scale = scale;
}

bool HeadlessBackend::ensureCanvas(std::string& error) {
    if (m_renderer) return true;
    // A surface left by an attempt whose renderer could not be made is used again.
    if (!m_canvas)
        m_canvas = SDL_CreateRGBSurfaceWithFormat(0, int(std::lround(contentWidth * m_scale)),
                                                  int(std::lround(contentHeight * m_scale)), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
    if (!m_canvas) {
        error = std::string("no offscreen surface: ") + SDL_GetError();
        return false;
    }
    m_renderer = TreeRenderer::onCanvas(*m_canvas, m_graphics, m_log, error, m_scale);
    return m_renderer != nullptr;
}

bool HeadlessBackend::render(Stage& stage, std::string& error, bool whole) {
    // Read before ensureCanvas() makes the renderer: a new one has painted nothing yet, so its
    // first repaint must be whole.
    const bool fresh = !m_renderer;
    if (!ensureCanvas(error)) return false;
    m_renderer->repaint(stage.root(), whole || fresh);
    SDL_RenderPresent(m_renderer->sdl());  // runs the queued drawing into the surface
    return true;
}

bool HeadlessBackend::screenshot(Stage& stage, const std::string& file, std::string& error) {
    if (!render(stage, error)) return false;
    return savePng(m_canvas, file, error);
}

unsigned long long HeadlessBackend::takeTextRenders() { return m_renderer ? m_renderer->takeTextRenders() : 0; }

}  // namespace engine
