// A recorded game replays to the same game. A session of random but legal play
// (the menu, the journey with steering and pace changes, a hunt, a shop
// purchase) runs for more than five minutes of game time under the driver with
// the recorder on; the record, replayed in a fresh game, must end in exactly the
// same state, purse, food, days and console.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/game_fixture.h"
#include "backend/headless_backend.h"
#include "driver/driver.h"
#include "driver/headless_loop.h"
#include "driver/recorder.h"

namespace {

using nlohmann::json;

// One game over the headless backend, played through the driver a few commands
// at a time, as a program talking to `quillmarsh --headless` would.
class DrivenGame {
public:
    DrivenGame()
        : m_documents(gametest::freshDocumentsDir()),
          m_backend(QUILLMARSH_RESOURCES_DIR),
          m_app(m_backend, engine::Paths(QUILLMARSH_RESOURCES_DIR, m_documents)) {
        m_app.engine().log.setEcho(false);
        m_app.start(1);
    }
    ~DrivenGame() { std::filesystem::remove_all(m_documents); }

    void record(std::ostream& out, std::uint32_t seed) {
        m_recorder = std::make_unique<engine::Recorder>(m_app.engine(), out, seed, "# replay test\n");
    }
    void finishRecord() { m_recorder->finish(); }

    // Runs the commands; their answers, one per command.
    std::vector<json> run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        engine::Driver driver(m_app.engine(), in, out);
        m_app.addDriverCommands(driver);
        if (m_recorder) driver.setRecorder(m_recorder.get());
        engine::runHeadless(m_app.engine(), driver);
        std::vector<json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }
    json one(const std::string& command) {
        std::vector<json> a = run(command + "\n");
        return a.empty() ? json() : a.back();
    }
    // Runs a command that must succeed.
    json must(const std::string& command) {
        json a = one(command);
        EXPECT_EQ(a["ok"], true) << command << ": " << a.dump();
        return a;
    }

    std::string scene() { return one("scene")["scene"]; }
    bool continueShown() { return one("console")["continueVisible"] == true; }
    double clock() { return m_app.engine().clock.now(); }
    std::vector<std::string> tappableTexts() {
        std::vector<std::string> texts;
        const json answer = one("objects");
        for (const json& o : answer["objects"])
            if (o["type"] == "text" && o["tappable"] == true) texts.push_back(o["text"]);
        return texts;
    }

    // What the comparison reads at the end.
    json finalState() {
        return {{"scene", scene()},           {"state", one("state")},         {"console", one("console")},
                {"gold", one("get gold")},    {"food", one("get KGofFood")},   {"days", one("get daysPassed")},
                {"t", clock()},               {"frames", m_app.engine().frameCount()}};
    }

private:
    std::filesystem::path m_documents;
    engine::HeadlessBackend m_backend;
    quill::GameApp m_app;
    std::unique_ptr<engine::Recorder> m_recorder;
};

// The player: random choices among legal moves, from a generator of its own.
class RandomPlayer {
public:
    RandomPlayer(DrivenGame& game, std::uint32_t seed) : m_game(game), m_rng(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // Answers whatever the game waits for, until the journey is back or there
    // is nothing left to answer.
    void answerUntilJourney() {
        for (int tries = 0; tries < 40 && m_game.scene() != "mainGameScreen"; ++tries) {
            if (m_game.scene() == "GameOver") return;
            if (m_game.continueShown()) {
                m_game.must("tap [Continue...]");
            } else if (m_game.scene() == "LinuxScreenKeyboardScene" || m_game.scene() == "InputScene") {
                m_game.must("type " + std::to_string(between(0, 9)));
                m_game.must("key enter");
            } else {
                std::vector<std::string> texts;
                for (const std::string& t : m_game.tappableTexts())
                    if (t != "Quit" && t != "Save" && t != "Load") texts.push_back(t);
                if (!texts.empty()) m_game.one("tap " + texts[between(0, int(texts.size()) - 1)]);
            }
            m_game.must("wait " + std::to_string(between(200, 1500)));
        }
    }

    // Travels for about `ms` of game time: steering, pace, waiting, and
    // answering the journey's messages.
    void travel(double ms) {
        const double until = m_game.clock() + ms;
        while (m_game.clock() < until) {
            if (m_game.scene() != "mainGameScreen") {
                answerUntilJourney();
                if (m_game.scene() != "mainGameScreen") {
                    m_game.must("wait 2000");
                    continue;
                }
            }
            if (m_game.continueShown()) m_game.must("tap [Continue...]");
            switch (between(0, 3)) {
                case 0: {  // steer: drag the arc to a new heading
                    const int x = between(100, 1400);
                    m_game.must("touch began 750 50");
                    m_game.must("touch moved " + std::to_string(x) + " 50");
                    m_game.must("touch ended " + std::to_string(x) + " 50");
                    break;
                }
                case 1: m_game.one("tapimg img/arrowUp.png"); break;
                case 2: m_game.one("tapimg img/arrowDown.png"); break;
                default: break;
            }
            m_game.must("wait " + std::to_string(between(300, 4000)));
        }
    }

    // The hunt from the resting menu: the mage moves and shoots at random.
    void hunt(double ms) {
        for (int i = 0; i < 12 && m_game.one("state")["pace"] != 0; ++i) m_game.one("tapimg img/arrowDown.png");
        m_game.one("tapimg img/arrowDown.png");  // at pace 0 the slower arrow brings the resting menu
        m_game.must("tapimg img/goHunting.png");
        m_game.must("frames 1");
        ASSERT_EQ(m_game.scene(), "thornhop");
        const char* keys[] = {"left", "right", "up", "down", "w", "a", "s", "d", "space", "x"};
        const double until = m_game.clock() + ms;
        while (m_game.clock() < until && m_game.scene() == "thornhop") {
            const std::string key = keys[between(0, 9)];
            m_game.must("key " + key + " down");
            m_game.must("frames " + std::to_string(between(1, 40)));
            m_game.must("key " + key + " up");
            m_game.must("frames " + std::to_string(between(0, 20)));
        }
        if (m_game.scene() == "thornhop") m_game.one("tap [<<]");
        m_game.must("frames 1");
        answerUntilJourney();
    }

    // Into the first elven town and a purchase of food of a random weight.
    void shop() {
        // The caravan is put just outside the town's gate, as the shop scenarios do.
        m_game.must("set caravan {\"x\":1032.8,\"y\":694.0,\"rotation\":0}");
        m_game.must("rng 5000 5000");
        for (int i = 0; i < 12 && m_game.scene() == "mainGameScreen"; ++i) {
            m_game.must("wait 1000");
            if (m_game.continueShown()) m_game.must("tap [Continue...]");
            m_game.must("frames 1");
        }
        ASSERT_EQ(m_game.scene(), "shopMenu");
        std::string food;
        for (const std::string& t : m_game.tappableTexts())
            if (t.rfind("Purchase Food", 0) == 0) food = t;
        ASSERT_FALSE(food.empty());
        m_game.must("tap " + food);
        m_game.must("frames 2");
        m_game.must("wait 16000");
        m_game.must("tap [Continue...]");
        m_game.must("frames 1");
        ASSERT_EQ(m_game.scene(), "LinuxScreenKeyboardScene");
        const int kg = between(1, 30);
        const json goldBefore = m_game.one("get gold")["value"];
        m_game.must("type " + std::to_string(kg));
        m_game.must("key enter");
        m_game.must("frames 2");
        m_game.must("tap ✔");
        EXPECT_EQ(m_game.one("get gold")["value"], goldBefore.get<int>() - 10 * kg);
        m_game.must("wait 450");
        m_game.must("tap Leave Town");
        m_game.must("frames 2");
    }

private:
    DrivenGame& m_game;
    std::mt19937 m_rng;
};

TEST(ReplayTest, ARecordedSessionOfRandomPlayReplaysExactly) {
    std::ostringstream record;
    json recorded;
    {
        DrivenGame game;
        game.record(record, 20261231);
        RandomPlayer player(game, 7);
        game.must("wait 5600");
        game.must("tap English");
        game.must("wait 400");
        ASSERT_EQ(game.scene(), "chooseDifficulty");
        const char* difficulties[] = {"Easy", "Normal", "Hard"};
        game.must(std::string("tap ") + difficulties[player.between(0, 2)]);
        game.must("tap Skip story");
        game.must("frames 2");
        ASSERT_EQ(game.scene(), "mainGameScreen");
        game.must("wait 20000");
        game.must("tap [Continue...]");
        player.travel(20000);
        player.hunt(60000);
        player.shop();
        player.travel(5.5 * 60 * 1000 - game.clock());
        game.finishRecord();
        ASSERT_GE(game.clock(), 5 * 60 * 1000.0);
        recorded = game.finalState();
    }

    // The session did what it set out to: steering, the hunt's keys, a purchase.
    for (const char* line : {"\ntouch moved ", "\nkey space down\n", "\nset caravan "})
        EXPECT_NE(record.str().find(line), std::string::npos) << line;

    DrivenGame replay;
    std::vector<json> answers = replay.run(record.str());
    for (const json& a : answers) EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(replay.finalState(), recorded);
}

}  // namespace
