#include "backend/surface_presenter.h"

#include <SDL.h>

#include "backend/png_file.h"
#include "display/stage.h"

namespace engine {

std::unique_ptr<SurfacePresenter> SurfacePresenter::create(SDL_Window* window, SdlGraphics& graphics,
                                                           BackendLog& log, std::string& error) {
    // Without this, SDL may back the window surface with a GL texture of its own,
    // uploaded whole at every update: the very cost this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SurfacePresenter> p(new SurfacePresenter(window, graphics, log));
    int w = 0, h = 0;
    if (!p->m_pixels.size(w, h)) {
        error = std::string("no window surface: ") + SDL_GetError();
        return nullptr;
    }
    if (!p->makeCanvas(Letterbox::fit(w, h), error)) return nullptr;
    return p;
}

SurfacePresenter::SurfacePresenter(SDL_Window* window, SdlGraphics& graphics, BackendLog& log)
    : m_window(window), m_graphics(graphics), m_log(log), m_pixels(window) {}

SurfacePresenter::~SurfacePresenter() {
    m_tree.reset();
    if (m_canvas) SDL_FreeSurface(m_canvas);
}

bool SurfacePresenter::makeCanvas(const Letterbox& box, std::string& error) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        error = std::string("no canvas: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<TreeRenderer> tree = TreeRenderer::onCanvas(*canvas, m_graphics, m_log, error, float(box.scale));
    if (!tree) {
        SDL_FreeSurface(canvas);
        return false;
    }
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);  // copied out as it is
    m_tree = std::move(tree);
    if (m_canvas) SDL_FreeSurface(m_canvas);
    m_canvas = canvas;
    m_box = box;
    return true;
}

void SurfacePresenter::present(Group& root, bool whole) {
    int w = 0, h = 0;
    if (!m_pixels.size(w, h)) return;
    const Letterbox box = Letterbox::fit(w, h);
    if (box.w != m_canvas->w || box.h != m_canvas->h) {
        std::string error;
        if (!makeCanvas(box, error)) {
            m_log.line("Cannot draw at the window's new size: " + error);
            return;
        }
        whole = true;
    }
    m_box = box;
    const std::vector<SDL_Rect>& repainted = m_tree->repaint(root, whole || m_lost);
    m_lost = false;
    SDL_RenderFlush(m_tree->sdl());  // the software renderer queues its drawing
    m_pixels.show(*m_canvas, m_box, repainted, whole);
}

void SurfacePresenter::toContent(float& x, float& y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    Letterbox::fit(w, h).toContent(x, y);
}

bool SurfacePresenter::screenshot(Group& root, const std::string& file, std::string& error) {
    if (m_box.scale == 1) {
        // The canvas is the picture: bring it up to date and save it.
        present(root, false);
        return savePng(m_canvas, file, error);
    }
    // The window draws at another size: the 1724 x 1024 picture is drawn
    // whole on a canvas of its own, as headless; the window's is left alone.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, int(contentWidth), int(contentHeight), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        error = SDL_GetError();
        return false;
    }
    bool ok = false;
    if (std::unique_ptr<TreeRenderer> full = TreeRenderer::onCanvas(*canvas, m_graphics, m_log, error)) {
        full->draw(root);
        SDL_RenderPresent(full->sdl());
        ok = savePng(canvas, file, error);
    }
    SDL_FreeSurface(canvas);
    return ok;
}

}  // namespace engine
