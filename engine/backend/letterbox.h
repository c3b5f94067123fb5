#pragma once
// Where the content area (1724 x 1024) lands in a window's picture of w x h
// pixels: as large as fits, kept in proportion, centred; black bands fill the
// rest. Both ways of showing the picture place it so, and map the mouse back
// through it. Internal to engine/backend.
#include <SDL_rect.h>

namespace engine {

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the picture's pixels in the window's
    double scale = 1;                // window pixels per content unit

    static Letterbox fit(int windowW, int windowH);
    // A window pixel position in content units.
    void toContent(float& px, float& py) const;
    SDL_Rect area() const { return SDL_Rect{x, y, w, h}; }
};

}  // namespace engine
