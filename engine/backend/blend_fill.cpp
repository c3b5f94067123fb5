#include "backend/blend_fill.h"

#include <SDL_surface.h>

#include <cstring>

namespace engine {

namespace {

// x / 255 rounded down, exact for every x up to 255 * 255 (the test meets them
// all). The vector loop below spells out the same expression.
unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// What the colour adds to each of a pixel's four bytes, in the order they lie
// in memory, each premultiplied by the alpha (the alpha byte adds the alpha).
struct Add {
    Uint8 bytes[4];
};

Add premultiplied(SDL_Color c) {
    const unsigned a = c.a;
    Add add{};
    const Uint32 pixel = (Uint32(a) << 24) | (Uint32(c.r * a / 255) << 16) | (Uint32(c.g * a / 255) << 8) |
                         Uint32(c.b * a / 255);
    std::memcpy(add.bytes, &pixel, 4);
    return add;
}

void blendRowScalar(Uint8* p, int bytes, const Add& add, unsigned inva) {
    for (int i = 0; i < bytes; ++i) p[i] = Uint8(div255(unsigned(p[i]) * inva) + add.bytes[i & 3]);
}

#if defined(__GNUC__)
// Four pixels at a time in 16-bit lanes (SSE2 on any x86-64, WebAssembly SIMD
// when enabled, plain code otherwise: GCC and clang lower these themselves).
typedef Uint8 Bytes16 __attribute__((vector_size(16)));
typedef Uint16 Lanes16 __attribute__((vector_size(32)));

void blendRow(Uint8* p, int bytes, const Add& add, unsigned inva) {
    Lanes16 addLanes, scale;
    for (int i = 0; i < 16; ++i) {
        addLanes[i] = add.bytes[i & 3];
        scale[i] = Uint16(inva);
    }
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        Bytes16 chunk;
        std::memcpy(&chunk, p + i, 16);
        const Lanes16 x = __builtin_convertvector(chunk, Lanes16) * scale;
        const Lanes16 quotient = (x + 1 + (x >> 8)) >> 8;
        const Bytes16 out = __builtin_convertvector(quotient + addLanes, Bytes16);
        std::memcpy(p + i, &out, 16);
    }
    blendRowScalar(p + i, bytes - i, add, inva);
}
#else
void blendRow(Uint8* p, int bytes, const Add& add, unsigned inva) { blendRowScalar(p, bytes, add, inva); }
#endif

}  // namespace

void blendFill(SDL_Surface& canvas, const SDL_Rect& area, SDL_Color colour, const SDL_Rect* clip) {
    if (colour.a == 0) return;
    const SDL_Rect whole{0, 0, canvas.w, canvas.h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&area, &whole, &r)) return;
    if (clip && !SDL_IntersectRect(&r, clip, &r)) return;
    if (colour.a == 255) {
        SDL_FillRect(&canvas, &r, SDL_MapRGBA(canvas.format, colour.r, colour.g, colour.b, 255));
        return;
    }
    const Add add = premultiplied(colour);
    const unsigned inva = 255u - colour.a;
    if (SDL_MUSTLOCK(&canvas) && SDL_LockSurface(&canvas) != 0) return;
    for (int y = r.y; y < r.y + r.h; ++y)
        blendRow(static_cast<Uint8*>(canvas.pixels) + std::ptrdiff_t(y) * canvas.pitch + std::ptrdiff_t(r.x) * 4,
                 r.w * 4, add, inva);
    if (SDL_MUSTLOCK(&canvas)) SDL_UnlockSurface(&canvas);
}

}  // namespace engine
