/*
 * Judges from a surface's format whether its alpha matters, reading pixels only when a 32-bit
 * format has an alpha mask, and converts surfaces to ARGB8888.
 */
#include "backend/opaque_image.h"

#include <SDL.h>

namespace engine {

bool everyPixelOpaque(SDL_Surface& s) {
    if (SDL_HasColorKey(&s)) return false;
    const SDL_PixelFormat& f = *s.format;
    // An indexed surface is judged by its whole colour table, so one translucent entry counts even
    // if no pixel uses it.
    if (f.palette) {
        for (int i = 0; i < f.palette->ncolors; ++i)
            if (f.palette->colors[i].a != 255) return false;
        return true;
    }
    if (!f.Amask) return true;
    if (f.BytesPerPixel != 4) return false;  // unusual formats are blended, as before
    if (SDL_MUSTLOCK(&s) && SDL_LockSurface(&s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s.h && opaque; ++y) {
        // The pitch is in bytes and may exceed w * 4, so the offset is added before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + std::ptrdiff_t(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] & f.Amask) != f.Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
    return opaque;
}

SDL_Surface* opaqueInCanvasFormat(SDL_Surface& s) {
    // SDL gives every pixel alpha 255 when the source has no alpha channel.
    return SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_ARGB8888, 0);
}

}  // namespace engine
