#pragma once
// A translucent colour laid over part of an ARGB8888 surface with the very
// pixels of SDL's blended fill (SDL_BlendFillRect), only a few times faster: SDL
// blends one pixel at a time, which made a translucent panel over the whole
// picture (the console's frame, the hunt's earth) most of what a repaint cost
// in software. Internal to engine/backend.
#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Surface;

namespace engine {

// Blends `colour` (alpha 255 is a plain fill, 0 nothing) over `area` of
// `canvas`, clipped to `clip` (null: no clip) and to the canvas; the canvas's
// own clip rectangle is not looked at (a software renderer sets it only when
// it next draws). The canvas must be SDL_PIXELFORMAT_ARGB8888. Each channel
// becomes d * (255 - a) / 255 + c * a / 255, each division rounding down, as
// SDL's does.
void blendFill(SDL_Surface& canvas, const SDL_Rect& area, SDL_Color colour, const SDL_Rect* clip);

}  // namespace engine
