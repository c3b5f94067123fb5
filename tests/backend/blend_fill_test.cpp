// The canvas's own translucent fill gives the very pixels of SDL's blended fill.
#include "backend/blend_fill.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>

namespace {

class BlendFillTest : public ::testing::Test {
protected:
    static constexpr int w = 263, h = 40;  // a width that leaves a tail after each group of pixels
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls);

    BlendFillTest() {
        // Every byte value in every channel, against every other channel's.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Uint32 v = Uint32(x + 37 * y) & 255;
                pixel(ours, x, y) = (((v * 13) & 255) << 24) | (((v * 7) & 255) << 16) | ((255 - v) << 8) | v;
            }
    }
    ~BlendFillTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    static Uint32& pixel(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }
    void restart() { std::memcpy(sdls->pixels, ours->pixels, std::size_t(h) * std::size_t(ours->pitch)); }
    void sdlFill(const SDL_Rect& r, SDL_Color c, const SDL_Rect* clip) {
        SDL_RenderSetClipRect(renderer, clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &r);
        SDL_RenderFlush(renderer);
    }
    // The first pixel where the two canvases differ, or "".
    std::string firstDifference() {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixel(ours, x, y) != pixel(sdls, x, y)) {
                    char s[96];
                    std::snprintf(s, sizeof s, "at %d,%d: %08x, SDL %08x", x, y, pixel(ours, x, y), pixel(sdls, x, y));
                    return s;
                }
        return "";
    }
};

TEST_F(BlendFillTest, EveryOpacityOverEveryChannelValueMatchesSdl) {
    ASSERT_TRUE(ours && sdls && renderer);
    std::mt19937 random(7);
    const SDL_Rect all{0, 0, w, h};
    for (int a = 0; a <= 255; ++a) {
        restart();
        const SDL_Color c{Uint8(random()), Uint8(random()), Uint8(random()), Uint8(a)};
        sdlFill(all, c, nullptr);
        engine::blendFill(*ours, all, c, nullptr);
        ASSERT_EQ(firstDifference(), "") << "alpha " << a;
    }
}

TEST_F(BlendFillTest, AreasOverTheEdgesAndClippedMatchSdl) {
    ASSERT_TRUE(ours && sdls && renderer);
    const SDL_Rect clip{5, 3, 200, 30};
    struct Case {
        SDL_Rect area;
        const SDL_Rect* clip;
    } cases[] = {
        {{-10, -4, 50, 20}, nullptr},   // over the top-left corner
        {{250, 30, 40, 40}, nullptr},   // over the bottom-right corner
        {{1, 1, 3, 1}, nullptr},        // narrower than a group of pixels
        {{0, 0, w, h}, &clip},          // clipped as a repaint clips
        {{190, 20, 30, 30}, &clip},     // across the clip's corner
        {{300, 0, 10, 10}, nullptr},    // outside: nothing
    };
    for (const Case& c : cases) {
        restart();
        const SDL_Color colour{200, 40, 90, 128};
        sdlFill(c.area, colour, c.clip);
        engine::blendFill(*ours, c.area, colour, c.clip);
        EXPECT_EQ(firstDifference(), "") << c.area.x << "," << c.area.y << " " << c.area.w << "x" << c.area.h;
    }
}

}  // namespace
