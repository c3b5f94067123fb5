// Every image is decoded once per run: laying it out reads its size from the
// PNG header, drawing it decodes it into a texture that every scene shares, and
// the texture cache keeps to its memory bound by dropping the least recently
// drawn image first.
#include <SDL.h>

#include "backend/headless_fixture.h"
#include "backend/image_cache.h"
#include "backend/sdl_graphics.h"

namespace backendtest {
namespace {

class ImageDecodeTest : public HeadlessTest {
protected:
    engine::SdlGraphics& graphics() { return dynamic_cast<engine::SdlGraphics&>(backend.graphics()); }
};

TEST_F(ImageDecodeTest, LayingOutDrawingAndComingBackDecodeAnImageOnce) {
    const std::string path = "img/arrowUp.png";
    const unsigned long long before = graphics().imageDecodes();
    engine::Image* first = engine.stage.newImage(layer(), path, 300, 300);
    EXPECT_FALSE(first->missing());
    EXPECT_GT(first->width(), 0);
    EXPECT_EQ(graphics().imageDecodes(), before) << "the size comes from the header";
    shoot("first.png");
    EXPECT_EQ(graphics().imageDecodes(), before + 1);

    // A scene that goes and comes back makes its images anew.
    layer().removeAll();
    engine.stage.newImage(layer(), path, 500, 300);
    engine.stage.newImage(layer(), path, 700, 300);
    shoot("again.png");
    EXPECT_EQ(graphics().imageDecodes(), before + 1);
}

TEST_F(ImageDecodeTest, HeaderSizeIsTheDecodedSize) {
    for (const std::string path : {"img/arrowUp.png", "backgrounds/you.png"}) {
        const auto size = graphics().imageSize(path);
        ASSERT_TRUE(size) << path;
        SDL_Surface* s = graphics().decodeImage(path);
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(size->w, float(s->w)) << path;
        EXPECT_EQ(size->h, float(s->h)) << path;
        SDL_FreeSurface(s);
    }
}

TEST_F(ImageDecodeTest, AFileThatIsNoImageIsMissingAndDrawnAsAPlaceholder) {
    EXPECT_FALSE(graphics().imageSize("level.json"));
    engine::Image* img = engine.stage.newImage(layer(), "level.json", 300, 300);
    EXPECT_TRUE(img->missing());
    Picture p(shoot("placeholder.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_GT(p.brightPixels(268, 268, 332, 332), 0);
}

// Textures of w x h ARGB pixels through a software renderer.
class ImageCacheTest : public ::testing::Test {
protected:
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ~ImageCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(canvas);
    }
    engine::ImageTexture texture(int w, int h) {
        return {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h), false};
    }
};

TEST_F(ImageCacheTest, PastTheBoundTheLeastRecentlyDrawnGoesFirst) {
    ASSERT_TRUE(renderer);
    engine::ImageTexture found;
    engine::ImageCache cache(3 * 100 * 4);  // room for three 10 x 10 images
    cache.put("a", texture(10, 10));
    cache.put("b", texture(10, 10));
    cache.put("c", texture(10, 10));
    EXPECT_EQ(cache.bytes(), 1200u);
    EXPECT_TRUE(cache.find("a", found));  // a is now newer than b
    cache.put("d", texture(10, 10));
    EXPECT_EQ(cache.bytes(), 1200u);
    EXPECT_FALSE(cache.find("b", found));
    for (const char* kept : {"a", "c", "d"}) EXPECT_TRUE(cache.find(kept, found)) << kept;

    // A failure takes no room and is remembered, so it is not tried again.
    cache.put("broken", engine::ImageTexture{});
    EXPECT_TRUE(cache.find("broken", found));
    EXPECT_EQ(found.texture, nullptr);

    // One image bigger than the bound stays (it is being drawn); the rest go.
    cache.put("huge", texture(20, 20));
    EXPECT_TRUE(cache.find("huge", found));
    EXPECT_NE(found.texture, nullptr);
    EXPECT_EQ(cache.bytes(), 1600u);
    EXPECT_FALSE(cache.find("a", found));
}

}  // namespace
}  // namespace backendtest
