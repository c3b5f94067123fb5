#include "backend/window_pixels.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// Copies the picture's rectangle (x, y, w, h) to the canvas at (x + left,
// y + top), with R and B swapped (the picture is ARGB8888, an ImageData R, G,
// B, A) and every alpha opaque; with `clear`, the canvas is blackened first.
// One ImageData of the canvas's size is kept between frames.
void putRect(SDL_Surface& picture, const Letterbox& box, int canvasW, int canvasH, const SDL_Rect& r, bool clear) {
    EM_ASM(
        {
            // One declaration a line: a comma here would split the macro's arguments.
            var pixels = $0;
            var pitch = $1;
            var left = $2;
            var top = $3;
            var cw = $4;
            var ch = $5;
            var x = $6;
            var y = $7;
            var w = $8;
            var h = $9;
            var canvas = Module['canvas'];
            var kept = Module['pagePixels'] || (Module['pagePixels'] = {});
            if (kept.canvas !== canvas || kept.w !== cw || kept.h !== ch) {
                kept.ctx = canvas.getContext('2d', {alpha : false});
                kept.image = kept.ctx.createImageData(cw, ch);
                kept.canvas = canvas;
                kept.w = cw;
                kept.h = ch;
            }
            var data = kept.image.data;
            if ($10) {
                data.fill(0);
                for (var a = 3; a < data.length; a += 4) data[a] = 255;
            }
            for (var row = 0; row < h; ++row) {
                var from = pixels + (y + row) * pitch + x * 4;
                var to = ((top + y + row) * cw + left + x) * 4;
                for (var i = 0; i < w; ++i) {
                    data[to] = HEAPU8[from + 2];
                    data[to + 1] = HEAPU8[from + 1];
                    data[to + 2] = HEAPU8[from];
                    data[to + 3] = 255;
                    from += 4;
                    to += 4;
                }
            }
            if ($10) kept.ctx.putImageData(kept.image, 0, 0);
            else kept.ctx.putImageData(kept.image, 0, 0, left + x, top + y, w, h);
        },
        picture.pixels, picture.pitch, box.x, box.y, canvasW, canvasH, r.x, r.y, r.w, r.h, clear ? 1 : 0);
}

}  // namespace

bool WindowPixels::size(int& w, int& h) {
    SDL_GetWindowSizeInPixels(m_window, &w, &h);
    if (w > 0 && h > 0) return true;
    SDL_SetError("the canvas has no size");
    return false;
}

void WindowPixels::show(SDL_Surface& picture, const Letterbox& box, const std::vector<SDL_Rect>& rects, bool whole) {
    int w = 0, h = 0;
    if (!size(w, h)) return;
    const SDL_Rect canvas{0, 0, w, h};
    if (whole || w != m_shownW || h != m_shownH) {
        SDL_Rect all{0, 0, picture.w, picture.h};
        const SDL_Rect placed{box.x, box.y, picture.w, picture.h};
        SDL_Rect inside{};
        if (SDL_IntersectRect(&placed, &canvas, &inside)) all = {inside.x - box.x, inside.y - box.y, inside.w, inside.h};
        putRect(picture, box, w, h, all, true);
        m_shownW = w;
        m_shownH = h;
        return;
    }
    for (const SDL_Rect& r : rects) {
        const SDL_Rect placed{box.x + r.x, box.y + r.y, r.w, r.h};
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&placed, &canvas, &inside)) continue;
        putRect(picture, box, w, h, SDL_Rect{inside.x - box.x, inside.y - box.y, inside.w, inside.h}, false);
    }
}

#else

bool WindowPixels::size(int& w, int& h) {
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);  // a new one after a resize
    if (!screen) return false;
    w = screen->w;
    h = screen->h;
    return true;
}

void WindowPixels::show(SDL_Surface& picture, const Letterbox& box, const std::vector<SDL_Rect>& rects, bool whole) {
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);
    if (!screen) return;
    // The picture has the window's pixels already: plain copies (SDL converts
    // an unusual window format on the way).
    auto copyOut = [&](const SDL_Rect& r) {
        SDL_Rect from = r;
        SDL_Rect to{box.x + r.x, box.y + r.y, r.w, r.h};
        SDL_BlitSurface(&picture, &from, screen, &to);
    };
    if (whole || screen != m_shownOn) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        copyOut(SDL_Rect{0, 0, picture.w, picture.h});
        SDL_UpdateWindowSurface(m_window);
        m_shownOn = screen;
        return;
    }
    m_pushed.clear();
    for (const SDL_Rect& r : rects) {
        copyOut(r);
        m_pushed.push_back(SDL_Rect{box.x + r.x, box.y + r.y, r.w, r.h});
    }
    if (!m_pushed.empty()) SDL_UpdateWindowSurfaceRects(m_window, m_pushed.data(), int(m_pushed.size()));
}

#endif

}  // namespace engine
