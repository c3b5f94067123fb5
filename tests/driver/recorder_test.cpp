// The recorder: each piece of input is written as the driver command that
// delivers the same events, after the frames that lead to it, and the record
// replays to the same game.
#include "driver/recorder.h"

#include "driver/driver_fixture.h"

namespace drivertest {
namespace {

class RecorderTest : public DriverTest {
protected:
    std::ostringstream record;

    // The record's lines after the header and the seed line.
    std::vector<std::string> recordedLines() {
        std::vector<std::string> lines;
        std::istringstream in(record.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.at(0), "# header");
        EXPECT_EQ(lines.at(1), "seed 9");
        return {lines.begin() + 2, lines.end()};
    }
};

TEST_F(RecorderTest, EachPieceOfDriverInputIsOneCommand) {
    struct Case {
        const char* script;
        std::vector<std::string> written;
    } cases[] = {
        {"tap Press\n", {"tapat 400 300"}},
        {"tapat 10.25 3.3333\n", {"tapat 10.25 3.3333"}},
        {"touch began 1.5 2 3\n", {"touch began 1.5 2 3"}},
        {"touch ended 400 300 1 tap\n", {"touch ended 400 300 1 tap"}},
        // A finger's reach goes with its touches and taps.
        {"tapat 10 3 reach 115.5\n", {"tapat 10 3 reach 115.5"}},
        {"touch began 1.5 2 3 reach 50\n", {"touch began 1.5 2 3 reach 50"}},
        {"touch ended 400 300 1 reach 50 tap\n", {"touch ended 400 300 1 reach 50 tap"}},
        {"mouse 5 6\n", {"mouse 5 6"}},
        {"key enter\n", {"key enter down", "frames 1", "key enter up"}},
        {"type ab\n", {"key a down", "frames 1", "key a up", "frames 1", "key b down", "frames 1", "key b up"}},
        {"frames 3\nkey x down\nwait 50\n", {"frames 3", "key x down", "frames 3"}},
        // State commands are written as given; questions are not written.
        {"set gold 5\nget gold\nrng 1 2\nseed 4\ngoto other\nscene\nobjects\n",
         {"set gold 5", "rng 1 2", "seed 4", "goto other"}},
        // A draw takes from the generator, so the replay must take it too.
        {"draw 1 6 2\nframes 1\n", {"draw 1 6 2", "frames 1"}},
    };
    for (const Case& c : cases) {
        record.str("");
        engine.scenes.gotoScene("fixture");
        engine.scenes.update();
        engine::Recorder recorder(engine, record, 9, "# header\n");
        std::istringstream in(c.script);
        std::ostringstream out;
        engine::Driver driver(engine, in, out);
        driver.setRecorder(&recorder);
        engine::runHeadless(engine, driver);
        recorder.finish();
        EXPECT_EQ(recordedLines(), c.written) << c.script;
    }
}

// As the window hands them over: a press, a release that taps, a move with the
// button down (a mouse move and a touch move), keys, each piece ended by the
// backend, on frames of their own.
void playLikeAWindow(engine::Engine& engine) {
    using engine::TouchPhase;
    auto frames = [&engine](int n) {
        for (int i = 0; i < n; ++i) engine.advanceFrame(engine::frameMs);
    };
    frames(2);
    engine.input.touch({TouchPhase::began, 400, 300, 400, 300, 1});
    engine.endInput();
    frames(1);
    engine.input.mouse(401.5f, 300);
    engine.input.touch({TouchPhase::moved, 401.5f, 300, 400, 300, 1});
    engine.endInput();
    frames(3);
    engine.input.touch({TouchPhase::ended, 401.5f, 300, 400, 300, 1});
    engine.input.tap(401.5f, 300);
    engine.endInput();
    engine.input.key({"enter", engine::KeyPhase::down});
    engine.endInput();
    frames(2);
    engine.input.key({"enter", engine::KeyPhase::up});
    engine.endInput();
    frames(4);
    engine.input.touch({TouchPhase::began, 400, 500, 400, 500, 1});
    engine.endInput();
    engine.input.touch({TouchPhase::ended, 400, 500, 400, 500, 1});
    engine.input.tap(400, 500);
    engine.endInput();
    frames(30);  // past the fixture's timer
}

TEST_F(RecorderTest, WindowInputIsWrittenPieceByPiece) {
    engine::Recorder recorder(engine, record, 9, "# header\n");
    playLikeAWindow(engine);
    recorder.finish();
    const std::vector<std::string> expected{
        "frames 2",          "touch began 400 300 1",     "frames 1",
        "mouse 401.5 300",   "touch moved 401.5 300 1",   "frames 3",
        "touch ended 401.5 300 1 tap", "key enter down",  "frames 2",
        "key enter up",      "frames 4",                  "touch began 400 500 1",
        "touch ended 400 500 1 tap",   "frames 30"};
    EXPECT_EQ(recordedLines(), expected);
}

TEST_F(RecorderTest, TheRecordReplaysToTheSameGame) {
    engine::Recorder recorder(engine, record, 9, "# header\n");
    const int before = engine.random.random(1, 1000000);  // the record starts the generator again
    playLikeAWindow(engine);
    recorder.finish();
    ASSERT_EQ(engine.scenes.currentName(), "other");
    ASSERT_EQ(engine.store.get("pressed").number(), 1);

    FakeBackend otherBackend;
    engine::Engine replay(otherBackend, engine::Paths("/nonexistent-resources", "/nonexistent-documents"));
    replay.log.setEcho(false);
    FixtureNotes replayNotes;
    replay.scenes.registerScene("fixture", [&] { return std::make_unique<FixtureScene>(replay, replayNotes); });
    replay.scenes.registerScene("other", [&] { return std::make_unique<OtherScene>(replay); });
    replay.scenes.gotoScene("fixture");
    replay.scenes.update();
    std::istringstream in(record.str());
    std::ostringstream out;
    engine::Driver driver(replay, in, out);
    engine::runHeadless(replay, driver);

    EXPECT_EQ(out.str().find("\"ok\":false"), std::string::npos) << out.str();
    EXPECT_EQ(replay.frameCount(), engine.frameCount());
    EXPECT_EQ(replay.scenes.currentName(), "other");
    EXPECT_EQ(replay.store.get("pressed").number(), 1);
    EXPECT_TRUE(replay.store.get("timerFired").isTrue());
    EXPECT_EQ(replayNotes.keys, notes.keys);  // the same keys on the same frames
    engine.random.seed(9);
    EXPECT_EQ(before, engine.random.random(1, 1000000));
}

TEST_F(RecorderTest, OnlyAnEndedTouchTaps) {
    EXPECT_EQ(runOne("touch began 400 300 1 tap")["ok"], false);
    EXPECT_TRUE(engine.store.get("pressed").isAbsent());
    EXPECT_EQ(runOne("touch ended 400 300 tap")["ok"], true);  // the id may be left out
    EXPECT_EQ(engine.store.get("pressed").number(), 1);
}

// A sink that takes `capacity` bytes, then refuses every write, as a full disk does.
class FillingSink : public std::streambuf {
public:
    explicit FillingSink(std::size_t capacity) : m_left(capacity) {}
    std::string taken;

protected:
    int_type overflow(int_type c) override {
        if (m_left == 0 || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        --m_left;
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t m_left;
};

TEST_F(RecorderTest, AFailedWriteIsLoggedOnceAndTheGameGoesOn) {
    FillingSink sink(60);
    std::ostream out(&sink);
    engine::Recorder recorder(engine, out, 9, "# header\n", "the recording r.txt");
    EXPECT_FALSE(recorder.failed());
    playLikeAWindow(engine);
    playLikeAWindow(engine);
    recorder.finish();
    EXPECT_TRUE(recorder.failed());
    std::vector<std::string> stopped;
    for (const std::string& line : engine.log.takeRecent())
        if (line.find("r.txt") != std::string::npos) stopped.push_back(line);
    EXPECT_EQ(stopped, std::vector<std::string>{"ERROR: the recording r.txt stopped: it cannot be written any more"});
    EXPECT_EQ(sink.taken.substr(0, 17), "# header\nseed 9\nf");
    EXPECT_EQ(engine.scenes.currentName(), "other") << "the game played on";
}

}  // namespace
}  // namespace drivertest
