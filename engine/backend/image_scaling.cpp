/*
 * Resamples a converted ARGB8888 copy, so the source is never written to. scaledImage() works on
 * premultiplied colours through repeated halving and one last step to the exact size, then divides
 * the alpha out again; stretchedPixelArt() does a single nearest-neighbour stretch. A failing step
 * frees what was made so far and ends in null.
 */
#include "backend/image_scaling.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Takes over `from` and frees it on success and failure alike, so callers must replace their
// pointer with the result.
SDL_Surface* stretched(SDL_Surface* from, int w, int h) {
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
        SDL_FreeSurface(to);
        to = nullptr;
    }
    SDL_FreeSurface(from);
    return to;
}

// SDL premultiplies but has no way back; the textures are drawn with straight
// alpha, so each colour is divided by its alpha again, rounded to nearest.
void unpremultiply(SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + std::ptrdiff_t(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            if (a == 0 || a == 255) continue;
            // With alpha 128, a premultiplied 64 becomes (64 * 255 + 64) / 128 = 128. The cap
            // keeps a channel larger than its alpha from spilling into the neighbouring bits.
            auto channel = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
            row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
}

}  // namespace

SDL_Surface* scaledImage(SDL_Surface& source, int w, int h, bool opaque) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    if (!opaque &&
        SDL_PremultiplyAlpha(s->w, s->h, s->format->format, s->pixels, s->pitch, s->format->format, s->pixels,
                             s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // From 1000 x 600 to 200 x 150 the sizes are 500 x 300, 250 x 150, then the last step below.
    // The max() stops one side at its target while the other still halves.
    while (s && (s->w >= 2 * w || s->h >= 2 * h))
        s = stretched(s, std::max(w, (s->w + 1) / 2), std::max(h, (s->h + 1) / 2));
    if (s && (s->w != w || s->h != h)) s = stretched(s, w, h);
    if (s && !opaque) unpremultiply(*s);
    return s;
}

SDL_Surface* stretchedPixelArt(SDL_Surface& source, int w, int h) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* to = s ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (to && SDL_SoftStretch(s, nullptr, to, nullptr) != 0) {
        SDL_FreeSurface(to);
        to = nullptr;
    }
    if (s) SDL_FreeSurface(s);
    return to;
}

}  // namespace engine
