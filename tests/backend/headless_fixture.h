#pragma once
// An engine over the real headless backend with the staged resources, and a way
// to read a screenshot's pixels back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/headless_backend.h"
#include "engine.h"

namespace backendtest {

inline const std::string umeFont = "fonts/ume-tgc5.ttf";

// A 32-bit surface's pixels, row by row without the pitch's padding, to compare
// two pictures.
inline std::vector<Uint32> pixelsOf(const SDL_Surface& s) {
    std::vector<Uint32> out(std::size_t(s.w) * std::size_t(s.h));
    for (int y = 0; y < s.h; ++y)
        std::memcpy(&out[std::size_t(y) * std::size_t(s.w)], static_cast<const Uint8*>(s.pixels) + y * s.pitch,
                    std::size_t(s.w) * 4);
    return out;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A PNG loaded as 32-bit pixels; empty when the file cannot be read.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    bool loaded() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    Rgb at(float x, float y) const {
        const int px = int(x), py = int(y);
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_surface->pixels) + py * m_surface->pitch);
        Uint8 r, g, b;
        SDL_GetRGB(row[px], m_surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // Pixels in [left, right) x [top, bottom) whose brightest channel passes `threshold`.
    int brightPixels(int left, int top, int right, int bottom, int threshold = 128) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                Rgb c = at(float(x), float(y));
                if (std::max({c.r, c.g, c.b}) > threshold) ++n;
            }
        return n;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

class HeadlessTest : public ::testing::Test {
protected:
    engine::HeadlessBackend backend{QUILLMARSH_RESOURCES_DIR};
    engine::Engine engine{backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, outDir())};

    HeadlessTest() {
        engine.log.setEcho(false);
        backend.attachLog(engine.log);
    }

    static std::filesystem::path outDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Inside the build tree, not the shared temp folder: two checkouts
        // testing at once must not remove each other's screenshots mid-test.
        auto dir = std::filesystem::path(QUILLMARSH_TEST_OUTPUT_DIR) /
                   (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::filesystem::path file(const std::string& name) const { return engine.paths.document(name); }
    engine::Group& layer() { return engine.stage.sceneLayer(); }

    // Takes a screenshot and expects it to succeed.
    std::filesystem::path shoot(const std::string& name) {
        std::string error;
        auto f = file(name);
        EXPECT_TRUE(backend.screenshot(engine.stage, f.string(), error)) << error;
        return f;
    }
};

}  // namespace backendtest
