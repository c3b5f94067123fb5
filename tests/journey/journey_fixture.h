#pragma once
// The whole game over the headless backend with a small level of our own: the
// staged resources are linked into a temporary directory whose "level.json" is
// one of tests/journey/fixtures. Helpers enter the journey, touch its buttons,
// force the draws and read the console.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_fixture.h"
#include "frontend/choose_difficulty_scene.h"
#include "journey/journey_scene.h"
#include "journey/party.h"

namespace journeytest {

// One robbery: the kind drawn (1 to 4), the variable robbed, what it held, the
// amount drawn, and the message shown.
struct RobberyCase {
    int kind;
    const char* key;
    double held;
    int drawn;
    const char* message;
};

inline std::filesystem::path fixturesDir() {
    return std::filesystem::path(QUILLMARSH_SCENARIOS_DIR).parent_path() / "journey" / "fixtures";
}

// A resource directory whose level.json is the fixture `level` (or none when empty).
inline std::filesystem::path resourcesWithLevel(const std::string& level) {
    static int counter = 0;
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() /
                   ("quillmarsh-journey-res-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(QUILLMARSH_RESOURCES_DIR))
        if (e.path().filename() != "level.json") fs::create_directory_symlink(e.path(), dir / e.path().filename());
    if (!level.empty()) fs::copy_file(fixturesDir() / level, dir / "level.json");
    return dir;
}

class JourneyTest : public gametest::GameTest {
protected:
    explicit JourneyTest(const std::string& level = "terrain.json")
        : GameTest(resourcesWithLevel(level)), resources(eng().paths.resourceDir()) {}
    ~JourneyTest() override { std::filesystem::remove_all(resources); }

    // Language and difficulty as the menus set them, then the journey's first
    // frames; the opening message is on screen (or closed with `closeOpening`).
    void enterJourney(const std::string& difficulty = "normal", const std::string& language = "English",
                      bool closeOpening = true) {
        start(1);
        frames(1);
        store().set("language", language);
        for (int i = 0; i < quill::difficultyCount; ++i)
            if (quill::difficulties()[i].difficulty == difficulty)
                quill::applyDifficulty(store(), quill::difficulties()[i]);
        eng().scenes.gotoScene("mainGameScreen");
        frames(2);
        if (closeOpening) tapContinue();
    }

    quill::Journey& journey() {
        auto* scene = dynamic_cast<quill::JourneyScene*>(eng().scenes.find("mainGameScreen"));
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(scene->journey(), nullptr);
        return *scene->journey();
    }

    quill::GameContext& ctx() { return app.context(); }

    // One quiet tick with the caravan on (x, y), standing.
    void tickOn(double x, double y) {
        placeCaravan(x, y, 0);
        quietTicks(1);
    }
    // A box whose message hands over: one tick on it, its Continue, then the
    // scene two frames later is expected to be `next`.
    void reachAndContinue(double x, double y, const std::string& next) {
        tickOn(x, y);
        tapContinue();
        frames(2);
        EXPECT_EQ(scene(), next);
    }
    // A goblin attack forced on the road, left to run to its hand-over.
    void goblinAttack() {
        placeCaravan(1500, 900, 0);
        force({205, 1});
        waitMs(1000);
        frames(2);
    }
    bool questionOnScreen() { return findText("✔") || findText("✘"); }
    // Closes the message on screen once it has been printed whole.
    void tapContinue() {
        waitForPrint();
        engine::ObjectRef control = store().get("lblContinue").object();
        ASSERT_TRUE(control && control->effectivelyVisible()) << "no Continue on screen";
        press(*control.get());
        frames(1);
    }
    bool continueVisible() {
        engine::ObjectRef control = store().get("lblContinue").object();
        return control && control->effectivelyVisible();
    }
    void faster(int times = 1) {
        for (int i = 0; i < times; ++i) press(*journey().controls.faster);
    }
    void slower(int times = 1) {
        for (int i = 0; i < times; ++i) press(*journey().controls.slower);
    }

    // Puts the caravan where the next tick takes it from.
    void placeCaravan(double x, double y, double rotation = 90) {
        store().set("caravan", engine::makeRecord({{"x", x}, {"y", y}, {"rotation", rotation}}));
    }
    // n ticks whose event draws find nothing.
    void quietTicks(int n) {
        eng().random.force(std::deque<int>(std::size_t(n), 5000));
        waitMs(1000.0 * n * store().get("speed").number(1));
    }
    void tick() { quietTicks(1); }
    void force(std::deque<int> values) { eng().random.force(std::move(values)); }

    // The console's text: a full row runs on into the next (the grid wraps mid
    // word), a row that ends early ends with "|"; trailing blank rows dropped.
    std::string consoleText() {
        std::string all;
        for (std::string row : app.console().grid().rows()) {
            const bool full = row.find_last_not_of(' ') + 1 == row.size();
            row.erase(row.find_last_not_of(' ') + 1);
            all += full ? row : row + "|";
        }
        while (!all.empty() && all.back() == '|') all.pop_back();
        return all;
    }
    // Waits until the slow print has ended (at most 60 s of game time).
    void waitForPrint() {
        for (int i = 0; i < 3600 && app.console().charTimerRunning(); ++i) frames(1);
    }

    // A tick off the road at (x, y) whose draws make the robbery `c`.
    void expectRobbery(const RobberyCase& c, double x, double y) {
        placeCaravan(x, y);
        store().set(c.key, c.held);
        force({60, c.kind, c.drawn});
        waitMs(1000);
        EXPECT_EQ(number(c.key), c.held - c.drawn);
        waitForPrint();
        EXPECT_EQ(consoleText(), c.message);
    }

    engine::RecordPtr heroine(int i) { return quill::heroine(store(), i); }
    double number(const std::string& key) { return store().get(key).number(); }

    std::filesystem::path resources;
};

}  // namespace journeytest
