#pragma once
// Images resampled once to the size they are drawn at on a picture that is
// not the 1724 x 1024 one (a window of another size), so that drawing them is
// a plain copy and every one is as even as the painting it came from. The
// resampling is SDL's own bilinear stretch, after halving steps while the
// image is more than twice its target size (each halving averages two by two
// pixels, so nothing is skipped), on premultiplied colours, so that a
// transparent pixel's colour never bleeds into its neighbours' edges.
// Internal to engine/backend.
#include <algorithm>
#include <cmath>

struct SDL_Surface;

namespace engine {

// A drawn size in whole pixels, never less than one: what an image or a text
// raster is resampled to.
inline int wholePixels(float v) { return std::max(1, int(std::lround(v))); }

// `source` resampled to w x h (both at least 1) as a new ARGB8888 surface
// that the caller owns, or null when SDL cannot; `source` is left as it was.
// An `opaque` source (every pixel alpha 255) skips the premultiplication.
SDL_Surface* scaledImage(SDL_Surface& source, int w, int h, bool opaque);

// Pixel art at w x h, each pixel the source pixel under its centre (SDL's
// nearest-neighbour stretch): square texels, as crisp as the size allows.
// Resampled once like the others, it is then copied pixel for pixel, so a
// repaint clipped to a rectangle gives the pixels of a whole one (SDL
// stretching a clipped copy picks its source pixels afresh for the clip).
SDL_Surface* stretchedPixelArt(SDL_Surface& source, int w, int h);

}  // namespace engine
