// Images resampled to the size a window draws them at: every source pixel
// counts (no column of a letter or a sprite is skipped or doubled), and a
// transparent pixel's colour never bleeds into the edge of what is drawn.
#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "backend/image_scaling.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr filled(int w, int h, const std::function<Uint32(int, int)>& argb) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = argb(x, y);
    return s;
}

Uint32 pixel(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

int channel(Uint32 p, int shift) { return int((p >> shift) & 0xff); }

// One-pixel black and white columns, the worst case for a scaler that picks
// pixels: shrunk, every pixel must be a mix of both.
TEST(ImageScaling, ShrinkingAveragesEveryColumn) {
    const SurfacePtr stripes = filled(96, 8, [](int x, int) { return x % 2 ? 0xffffffffu : 0xff000000u; });
    for (int w : {48, 32, 24, 20}) {
        SurfacePtr small(engine::scaledImage(*stripes, w, 2, true), SDL_FreeSurface);
        ASSERT_TRUE(small) << SDL_GetError();
        ASSERT_EQ(small->w, w);
        ASSERT_EQ(small->h, 2);
        for (int x = 0; x < w; ++x) {
            const int grey = channel(pixel(*small, x, 0), 0);
            EXPECT_GE(grey, 64) << "width " << w << ", column " << x;
            EXPECT_LE(grey, 191) << "width " << w << ", column " << x;
            EXPECT_EQ(channel(pixel(*small, x, 0), 24), 255) << "an opaque image stays opaque";
        }
    }
}

// Red on the left, fully transparent black on the right: the pixels that mix
// the two are partly transparent and still red, not darkened towards black.
TEST(ImageScaling, TransparentPixelsLendNoColour) {
    const SurfacePtr half = filled(16, 4, [](int x, int) { return x < 7 ? 0xffff0000u : 0x00000000u; });
    for (int w : {12, 8, 5}) {
        SurfacePtr small(engine::scaledImage(*half, w, 2, false), SDL_FreeSurface);
        ASSERT_TRUE(small) << SDL_GetError();
        bool mixed = false;
        for (int x = 0; x < w; ++x) {
            const Uint32 p = pixel(*small, x, 0);
            const int a = channel(p, 24);
            if (a == 0) continue;
            mixed = mixed || a < 255;
            EXPECT_GE(channel(p, 16), 250) << "width " << w << ", column " << x << ", alpha " << a;
            EXPECT_LE(channel(p, 8) + channel(p, 0), 4) << "width " << w << ", column " << x;
        }
        EXPECT_TRUE(mixed) << "width " << w << ": the edge should be partly transparent";
    }
}

}  // namespace
