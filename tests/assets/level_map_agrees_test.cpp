// The shipped level map and its painting must tell the same story: every road
// box sits on the painted red road, and every place the journey acts on exists
// with the colour that makes it act.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::string kAssets = QUILLMARSH_ASSETS_DIR;
constexpr int kMapLeft = 112;  // content position of the painting's top-left pixel
constexpr int kMapTop = 112;

// With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
// That value is not an array, so the is_array assertion in each test catches it.
nlohmann::json loadLevel() {
    std::ifstream in(kAssets + "/level.json");
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The painting converted to RGBA32 so pixels can be read byte by byte.
SurfacePtr loadPainting() {
    // A painting that fails to load comes back as a null pointer, and the caller reports SDL's
    // error text.
    SurfacePtr raw(IMG_Load((kAssets + "/backgrounds/newMapCropped.png").c_str()), SDL_FreeSurface);
    if (!raw) return SurfacePtr(nullptr, SDL_FreeSurface);
    // The conversion makes a new surface, so the raw one can be freed on return. RGBA32 puts the
    // bytes in the order red, green, blue, alpha on any machine, which the pixel test relies on.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// The road's ink: strongly red, little green or blue.
bool isRoadRed(const SDL_Surface& s, int x, int y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond four bytes a pixel.
    // The caller must keep x and y inside the surface.
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    const Uint8* px = row + x * 4;
    // Red must also lead green by 80: (180, 60, 50) passes with a lead of 120, while (140, 70, 50)
    // fails with 70.
    return px[0] >= 140 && px[1] <= 90 && px[2] <= 90 && px[0] - px[1] >= 80;
}

TEST(LevelMapAgrees, EveryRoadBoxLiesOnThePaintedRoad) {
    const nlohmann::json level = loadLevel();
    ASSERT_TRUE(level.is_array());
    SurfacePtr painting = loadPainting();
    ASSERT_NE(painting, nullptr) << IMG_GetError();
    ASSERT_EQ(painting->w, 1500);
    ASSERT_EQ(painting->h, 800);

    int roadBoxes = 0;
    for (const auto& box : level) {
        const std::string colour = box.value("color", "");
        // Only red and yellow boxes count as road; a box without a colour reads as "" and is
        // skipped.
        if (colour != "colorRed" && colour != "colorYellow") continue;
        ++roadBoxes;
        // Rounds to the nearest pixel, then moves from content to painting coordinates: x 612.4
        // becomes 612, and less 112 gives pixel 500.
        const int x = static_cast<int>(box.at("x").get<double>() + 0.5) - kMapLeft;
        const int y = static_cast<int>(box.at("y").get<double>() + 0.5) - kMapTop;
        // This must stop the test, not just record a failure, because the next check reads the
        // pixel straight from memory.
        ASSERT_TRUE(x >= 0 && x < painting->w && y >= 0 && y < painting->h) << "road box off the map at " << x << "," << y;
        EXPECT_TRUE(isRoadRed(*painting, x, y)) << "road box not on the red road at content " << box.at("x") << ","
                                                << box.at("y");
    }
    // Without this, a level with no road boxes, perhaps after a colour was renamed, would pass
    // with nothing checked.
    EXPECT_GT(roadBoxes, 0);
}

TEST(LevelMapAgrees, EveryKnownLabelIsPresentWithItsColour) {
    // An empty colour means that the label must exist but its colour does not matter.
    const std::vector<std::pair<std::string, std::string>> needs = {
        {"mist_end", "colorWhite"},       {"mist_end_exit", ""},         {"elf_t1", "colorWhite"},
        {"elf_t2", "colorWhite"},         {"elf_t3", "colorWhite"},      {"elf_t1_exit", ""},
        {"elf_t2_exit", ""},              {"elf_t3_exit", ""},           {"gob_t", "colorWhite"},
        {"gob_t_exit", ""},               {"northern_tundra", "colorWhite"}, {"v_of_e", "colorWhite"},
        {"alt_end", "colorWhite"},        {"mountain1", "colorWhite"},   {"mountain2", "colorWhite"},
        {"mountain3", "colorWhite"},      {"mountain1_exit", ""},        {"mountain2_exit", ""},
        {"mountain3_exit", ""},           {"tele1", "colorWhite"},       {"tele1_exit", ""},
        {"treasure1", "colorWhite"},      {"river1", "colorBlue"},       {"river2", "colorBlue"},
        {"river2_exit", ""},              {"sea", "colorBlue"},
    };
    const nlohmann::json level = loadLevel();
    ASSERT_TRUE(level.is_array());
    for (const auto& [label, colour] : needs) {
        bool found = false;
        // One box with both the label and the colour is enough, so other boxes may share the label
        // in other colours.
        for (const auto& box : level) {
            if (box.value("label", "") == label && (colour.empty() || box.value("color", "") == colour)) found = true;
        }
        EXPECT_TRUE(found) << label << " missing" << (colour.empty() ? "" : " as " + colour);
    }
}

}  // namespace
