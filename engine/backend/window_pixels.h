#pragma once
// Where SurfacePresenter's picture goes: the window's own pixels. On the
// desktop that is SDL's window surface, into which the picture's changed
// rectangles are copied and pushed with SDL_UpdateWindowSurfaceRects. In the
// browser page SDL's window surface has the canvas's size in CSS pixels (not
// its device pixels) and SDL's update copies all of it every time, so the page
// skips it: the changed rectangles go straight from the picture into the
// canvas's 2D context, each with one putImageData of a dirty rectangle.
// Internal to engine/backend.
#include <SDL_rect.h>

#include <vector>

#include "backend/letterbox.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class WindowPixels {
public:
    explicit WindowPixels(SDL_Window* window) : m_window(window) {}

    // The window's size in its pixels; false (SDL_GetError says why) when it has none.
    bool size(int& w, int& h);
    // Shows `rects` (in `picture`'s pixels) of `picture`, an ARGB8888 surface
    // placed at `box` in a window of w x h pixels; with `whole`, or when the
    // window's pixels are new, all of it with black bands around.
    void show(SDL_Surface& picture, const Letterbox& box, const std::vector<SDL_Rect>& rects, bool whole);

private:
    SDL_Window* m_window;
#ifdef __EMSCRIPTEN__
    int m_shownW = 0, m_shownH = 0;  // the canvas's size when last painted whole
#else
    SDL_Surface* m_shownOn = nullptr;  // the window surface last painted whole
    std::vector<SDL_Rect> m_pushed;
#endif
};

}  // namespace engine
