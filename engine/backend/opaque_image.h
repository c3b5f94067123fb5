#pragma once
// Opaque images (every painting and most of the game's pictures) need no
// blending: drawn at full opacity they can be copied, which the software
// renderer does many times faster than it blends, with the same pixels
// (blending a pixel of alpha 255 gives that pixel). Internal to engine/backend.
struct SDL_Surface;

namespace engine {

// Whether every pixel of `s` is fully opaque (no alpha channel, no colour key,
// or an alpha channel that is 255 throughout).
bool everyPixelOpaque(SDL_Surface& s);

// `s` in the format the game paints into (ARGB8888), alpha 255 throughout, so
// that a copy or a stretch of it needs no conversion; null when SDL cannot
// convert. The caller owns the result and still owns `s`.
SDL_Surface* opaqueInCanvasFormat(SDL_Surface& s);

}  // namespace engine
