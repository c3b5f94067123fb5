#include "backend/surface_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/png_file.h"
#include "display/stage.h"

namespace engine {

namespace {

constexpr int cw = int(contentWidth), ch = int(contentHeight);

bool sameLayout(const SDL_PixelFormat& a, const SDL_PixelFormat& b) {
    return a.BytesPerPixel == 4 && b.BytesPerPixel == 4 && a.Rmask == b.Rmask && a.Gmask == b.Gmask &&
           a.Bmask == b.Bmask;
}

}  // namespace

SurfacePresenter::Letterbox SurfacePresenter::Letterbox::fit(int windowW, int windowH) {
    Letterbox b;
    b.scale = std::min(double(windowW) / cw, double(windowH) / ch);
    if (!(b.scale > 0)) b.scale = 1;
    b.w = std::min(windowW, int(std::lround(cw * b.scale)));
    b.h = std::min(windowH, int(std::lround(ch * b.scale)));
    b.x = (windowW - b.w) / 2;
    b.y = (windowH - b.h) / 2;
    return b;
}

int SurfacePresenter::Letterbox::sourceX(int windowX) const {
    return std::clamp(int((windowX - x + 0.5) / scale), 0, cw - 1);
}

int SurfacePresenter::Letterbox::sourceY(int windowY) const {
    return std::clamp(int((windowY - y + 0.5) / scale), 0, ch - 1);
}

SDL_Rect SurfacePresenter::Letterbox::cover(const SDL_Rect& r) const {
    const int left = std::max(x, x + int(std::floor(r.x * scale)));
    const int top = std::max(y, y + int(std::floor(r.y * scale)));
    const int right = std::min(x + w, x + int(std::ceil((r.x + r.w) * scale)));
    const int bottom = std::min(y + h, y + int(std::ceil((r.y + r.h) * scale)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::unique_ptr<SurfacePresenter> SurfacePresenter::create(SDL_Window* window, SdlGraphics& graphics,
                                                           BackendLog& log, std::string& error) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        error = std::string("no canvas: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<TreeRenderer> tree = TreeRenderer::onCanvas(*canvas, graphics, log, error);
    // Without this, SDL may back the window surface with a GL texture of its own,
    // uploaded whole at every update: the very cost this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (tree && !SDL_GetWindowSurface(window)) {
        error = std::string("no window surface: ") + SDL_GetError();
        tree.reset();
    }
    if (!tree) {
        SDL_FreeSurface(canvas);
        return nullptr;
    }
    return std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window, canvas, std::move(tree)));
}

SurfacePresenter::SurfacePresenter(SDL_Window* window, SDL_Surface* canvas, std::unique_ptr<TreeRenderer> tree)
    : m_window(window), m_canvas(canvas), m_tree(std::move(tree)) {}

SurfacePresenter::~SurfacePresenter() {
    m_tree.reset();
    SDL_FreeSurface(m_canvas);
}

void SurfacePresenter::present(const Group& root, bool whole) {
    const std::vector<SDL_Rect>& repainted = m_tree->repaint(root, whole || m_lost);
    m_lost = false;
    SDL_RenderFlush(m_tree->sdl());  // the software renderer queues its drawing
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);  // a new one after a resize
    if (!screen) return;
    const Letterbox box = Letterbox::fit(screen->w, screen->h);
    if (whole || screen != m_shownOn) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        scaleInto(*screen, box, SDL_Rect{box.x, box.y, box.w, box.h});
        SDL_UpdateWindowSurface(m_window);
        m_shownOn = screen;
        return;
    }
    m_pushed.clear();
    for (const SDL_Rect& r : repainted) {
        const SDL_Rect to = box.cover(r);
        if (to.w <= 0 || to.h <= 0) continue;
        scaleInto(*screen, box, to);
        m_pushed.push_back(to);
    }
    if (!m_pushed.empty()) SDL_UpdateWindowSurfaceRects(m_window, m_pushed.data(), int(m_pushed.size()));
}

void SurfacePresenter::scaleInto(SDL_Surface& screen, const Letterbox& box, const SDL_Rect& to) {
    if (!sameLayout(*m_canvas->format, *screen.format)) {
        // An unusual window format: SDL converts, with its own rounding of the
        // rectangle (a seam at worst).
        SDL_Rect from{box.sourceX(to.x), box.sourceY(to.y), 0, 0};
        from.w = box.sourceX(to.x + to.w - 1) - from.x + 1;
        from.h = box.sourceY(to.y + to.h - 1) - from.y + 1;
        SDL_Rect dst = to;
        SDL_BlitScaled(m_canvas, &from, &screen, &dst);
        return;
    }
    m_columns.resize(std::size_t(to.w));
    for (int i = 0; i < to.w; ++i) m_columns[std::size_t(i)] = box.sourceX(to.x + i);
    if (SDL_MUSTLOCK(&screen)) SDL_LockSurface(&screen);
    for (int wy = to.y; wy < to.y + to.h; ++wy) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_canvas->pixels) +
                                                          std::ptrdiff_t(box.sourceY(wy)) * m_canvas->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen.pixels) + std::ptrdiff_t(wy) * screen.pitch) +
                    to.x;
        for (int i = 0; i < to.w; ++i) dst[i] = src[m_columns[std::size_t(i)]];
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

void SurfacePresenter::toContent(float& x, float& y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const Letterbox box = Letterbox::fit(w, h);
    x = float((x - box.x) / box.scale);
    y = float((y - box.y) / box.scale);
}

bool SurfacePresenter::screenshot(const Group& root, const std::string& file, std::string& error) {
    // The canvas is the picture: bring it up to date and save it.
    present(root, false);
    return savePng(m_canvas, file, error);
}

}  // namespace engine
