// Painting only what changed gives the very pixels of painting everything. The
// game is played through the driver with the offscreen picture repainted by
// regions every frame, as the window does; at every screen of the contact sheet
// and at frames in the middle of a hunt and of a slow print, the picture is
// compared pixel for pixel with a whole redraw of the same tree.
#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_fixture.h"
#include "backend/headless_fixture.h"
#include "core/lifetime.h"
#include "driver/scenario_runner.h"

namespace gametest {
namespace {

// Where two pictures of the same size differ: how many pixels and their extent.
std::string difference(const SDL_Surface& a, const std::vector<Uint32>& b) {
    int count = 0, left = a.w, top = a.h, right = -1, bottom = -1;
    for (int y = 0; y < a.h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        for (int x = 0; x < a.w; ++x)
            if (row[x] != b[std::size_t(y) * std::size_t(a.w) + std::size_t(x)]) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ in x " + std::to_string(left) + ".." + std::to_string(right) +
           ", y " + std::to_string(top) + ".." + std::to_string(bottom);
}

class RepaintIdentityTest : public GameTest {
protected:
    RepaintIdentityTest() {
        start();
        eng().frameEvents.add([this](double) { repaintChanged(); }, m_owner.token());
    }

    void repaintChanged() {
        std::string error;
        ASSERT_TRUE(backend.render(eng().stage, error)) << error;
    }

    // The driver's screenshot, replaced: the picture kept up by regions must
    // equal a whole redraw (which then goes on as the picture).
    void compareInsteadOfScreenshots(engine::Driver& driver) {
        app.addDriverCommands(driver);
        driver.addCommand("screenshot", [this](const engine::Driver::Args&, const std::string& name) {
            std::string error;
            if (!backend.render(eng().stage, error)) throw engine::DriverError{error};
            const std::vector<Uint32> byRegions = backendtest::pixelsOf(*backend.canvas());
            if (!backend.render(eng().stage, error, true)) throw engine::DriverError{error};
            ++m_compared;
            const std::string diff = difference(*backend.canvas(), byRegions);
            if (!diff.empty()) throw engine::DriverError{name + ": " + diff};
            return nlohmann::json::object();
        });
    }

    void play(std::istream& script) {
        const auto mismatches =
            scenario::runScenario(eng(), script, [this](engine::Driver& d) { compareInsteadOfScreenshots(d); });
        EXPECT_TRUE(mismatches.empty()) << scenario::describe(mismatches);
    }

    void playContactSheet() {
        std::ifstream script(QUILLMARSH_CONTACT_SHEET_SCRIPT);
        ASSERT_TRUE(script) << QUILLMARSH_CONTACT_SHEET_SCRIPT;
        play(script);
        EXPECT_GE(m_compared, 20);  // the sheet's screens were reached, not skipped
    }

    // The mage walks and turns while the creatures roam; the board is compared
    // every few frames, mid-glide included.
    void playHunt() {
        std::stringstream script;
        script << "goto mainGameScreen\nwait 300\nset numberOfPowerUps 5\ngoto thornhop\nwait 1200\n"
                  "screenshot board\nkey right down\n";
        for (int i = 0; i < 6; ++i) script << "frames 5\nscreenshot walking right " << i << "\n";
        script << "key right up\nkey down down\n";
        for (int i = 0; i < 6; ++i) script << "frames 7\nscreenshot walking down " << i << "\n";
        script << "key down up\nkey space\nframes 3\nscreenshot fired\nframes 11\nscreenshot flying\nquit\n";
        play(script);
        EXPECT_EQ(m_compared, 15);
    }

    // A story screen printing its text a character at a time.
    void playSlowPrint() {
        std::stringstream script;
        script << "set language \"English\"\ngoto tavern\nwait 700\n";
        for (int i = 0; i < 8; ++i) script << "frames " << (2 + i) << "\nscreenshot printing " << i << "\n";
        script << "quit\n";
        play(script);
        EXPECT_EQ(m_compared, 8);
        EXPECT_TRUE(app.console().charTimerRunning()) << "the text was still printing";
    }

    int m_compared = 0;

private:
    engine::Lifetime m_owner;
};

TEST_F(RepaintIdentityTest, EveryScreenOfTheContactSheet) { playContactSheet(); }
TEST_F(RepaintIdentityTest, FramesInTheMiddleOfAHunt) { playHunt(); }
TEST_F(RepaintIdentityTest, FramesInTheMiddleOfASlowPrint) { playSlowPrint(); }

// A window of another size draws the tree at its own scale (the picture of a
// 1280 x 760 window, and one larger than the content): painting by regions
// must give a whole redraw's pixels there too, with areas rounded at that
// scale and texts and resampled images placed on whole pixels.
class ScaledRepaintIdentityTest : public RepaintIdentityTest, public ::testing::WithParamInterface<float> {
protected:
    ScaledRepaintIdentityTest() { backend.setPictureScale(GetParam()); }
};

TEST_P(ScaledRepaintIdentityTest, EveryScreenOfTheContactSheet) { playContactSheet(); }
TEST_P(ScaledRepaintIdentityTest, FramesInTheMiddleOfAHunt) { playHunt(); }
TEST_P(ScaledRepaintIdentityTest, FramesInTheMiddleOfASlowPrint) { playSlowPrint(); }

INSTANTIATE_TEST_SUITE_P(WindowScales, ScaledRepaintIdentityTest, ::testing::Values(1280.0f / 1724, 1.5f));

}  // namespace
}  // namespace gametest
