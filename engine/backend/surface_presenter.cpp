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
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) {
        error = std::string("no window surface: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SurfacePresenter> p(new SurfacePresenter(window, graphics, log));
    if (!p->makeCanvas(Letterbox::fit(screen->w, screen->h), error)) return nullptr;
    return p;
}

SurfacePresenter::SurfacePresenter(SDL_Window* window, SdlGraphics& graphics, BackendLog& log)
    : m_window(window), m_graphics(graphics), m_log(log) {}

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
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);  // a new one after a resize
    if (!screen) return;
    const Letterbox box = Letterbox::fit(screen->w, screen->h);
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
    if (whole || screen != m_shownOn) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        copyOut(*screen, SDL_Rect{0, 0, m_canvas->w, m_canvas->h});
        SDL_UpdateWindowSurface(m_window);
        m_shownOn = screen;
        return;
    }
    m_pushed.clear();
    for (const SDL_Rect& r : repainted) {
        copyOut(*screen, r);
        m_pushed.push_back(SDL_Rect{m_box.x + r.x, m_box.y + r.y, r.w, r.h});
    }
    if (!m_pushed.empty()) SDL_UpdateWindowSurfaceRects(m_window, m_pushed.data(), int(m_pushed.size()));
}

// The canvas has the window's pixels already: a plain copy (SDL converts an
// unusual window format on the way).
void SurfacePresenter::copyOut(SDL_Surface& screen, const SDL_Rect& r) {
    SDL_Rect from = r;
    SDL_Rect to{m_box.x + r.x, m_box.y + r.y, r.w, r.h};
    SDL_BlitSurface(m_canvas, &from, &screen, &to);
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
