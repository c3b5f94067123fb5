// Answer shapes, bad commands, script syntax and the run's end.
#include <set>

#include "driver/driver_fixture.h"

namespace drivertest {
namespace {

using nlohmann::json;

// One command and the fields its answer must have. The test compares the full set of names, so a
// field added to an answer has to be added to the table too.
struct ShapeCase {
    std::string command;
    std::map<std::string, json::value_t> fields;  // besides "ok"; numbers listed as number_integer
};

bool sameKind(json::value_t want, const json& got) {
    // The JSON library keeps signed, unsigned and floating numbers as separate types, and a parsed
    // 3 is unsigned. Any of them is accepted where the table says number_integer.
    if (want == json::value_t::number_integer) return got.is_number();
    if (want == json::value_t::null) return true;  // may be null or a value
    return got.type() == want;
}

TEST_F(DriverTest, EveryBuiltInCommandAnswersItsFields) {
    using V = json::value_t;
    // The commands run in this order against one engine, and some need an earlier one: "get gold"
    // reads what "set gold 3" stored, and a touch begins before it ends. "goto other" leaves the
    // scene with the tapped objects, so it comes near the end, and "quit" is last.
    const std::vector<ShapeCase> cases = {
        {"wait 10", {{"t", V::number_integer}}},
        {"frames 2", {{"t", V::number_integer}}},
        {"scene", {{"scene", V::string}}},
        {"tap Press", {{"x", V::number_integer}, {"y", V::number_integer}}},
        {"tapimg img/button.png", {{"x", V::number_integer}, {"y", V::number_integer}}},
        {"tapat 400 300", {{"hit", V::object}}},
        {"touch began 5 5", {}},
        {"touch ended 5 5 2", {}},
        {"mouse 3 4", {}},
        {"key a down", {}},
        {"key a up", {}},
        {"key enter", {}},
        {"type ab", {}},
        {"set gold 3", {}},
        {"get gold", {{"value", V::number_integer}}},
        {"objects", {{"objects", V::array}}},
        {"screenshot shot.png", {{"file", V::string}}},
        {"frametimes", {{"frames", V::number_integer}, {"presents", V::number_integer}, {"longestFrameMs", V::number_integer}}},
        {"log", {{"lines", V::array}}},
        {"rng 1 2", {{"queued", V::number_integer}}},
        {"audio", {{"music", V::null}, {"volume", V::number_integer}, {"sounds", V::array}}},
        {"goto other", {{"scene", V::string}}},
        {"quit", {}},
    };
    for (const ShapeCase& c : cases) {
        json answer = runOne(c.command);
        EXPECT_EQ(answer.value("ok", false), true) << c.command << " -> " << answer.dump();
        // Comparing both sets of names catches a field too many as well as one that is missing.
        std::set<std::string> keys;
        for (auto it = answer.begin(); it != answer.end(); ++it) keys.insert(it.key());
        std::set<std::string> wanted{"ok"};
        for (const auto& [name, kind] : c.fields) {
            wanted.insert(name);
            // Indexing a missing name would insert a null and report a wrong kind; the comparison
            // of the sets reports the absence instead.
            if (answer.contains(name)) {
                EXPECT_TRUE(sameKind(kind, answer[name])) << c.command << ": " << name;
            }
        }
        EXPECT_EQ(keys, wanted) << c.command << " -> " << answer.dump();
    }
}

TEST_F(DriverTest, OkComesFirstAndEachAnswerIsOneLine) {
    std::vector<std::string> lines = runLines("log\nscene\n");
    ASSERT_EQ(lines.size(), 2u);
    // A search that may match only at position 0, so it tests for a prefix. It reads the raw line
    // because parsing does not keep the order of the fields.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("{\"ok\":true", 0), 0u) << line;
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheRunGoesOn) {
    // The limits are tested one step beyond: a day is 86400000 ms, and at 60 frames a second 60 *
    // 86400 = 5184000 frames.
    const std::vector<std::string> bad = {
        "nonsense",         "wait",           "wait -5",          "wait soon",         "frames 1.5",
        "frames -1",        "tap Nothing",    "tap Title",        "tapimg img/none.png", "tapat 1",
        "tapat one 2",      "touch pinch 1 1", "touch began 1",   "mouse 1",           "key",
        "key a sideways",   "type",           "get",              "set gold",          "set gold {broken",
        "goto nowhere",     "rng 1 x",        "screenshot",       "screenshot unwritable.png",
        "objects please",   "scene now",
        // Longer than a day of game time: such a wait would not answer in any
        // time a script can wait for.
        "wait 1e300",       "wait 86400001",  "frames 5184001",   "frames 2000000000",
    };
    std::string script;
    for (const std::string& line : bad) script += line + "\n";
    // A good command at the end shows that the run survived all the bad ones, and the number of
    // answers that each bad line gave exactly one.
    script += "scene\n";
    std::vector<json> answers = run(script);
    ASSERT_EQ(answers.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // The default is true, so an answer without "ok" fails too.
        EXPECT_EQ(answers[i].value("ok", true), false) << bad[i];
        EXPECT_TRUE(answers[i]["error"].is_string() && !answers[i]["error"].get<std::string>().empty()) << bad[i];
    }
    // Still the first scene: the failed "goto nowhere" changed nothing.
    EXPECT_EQ(answers.back().value("scene", ""), "fixture");
}

TEST_F(DriverTest, BlankCommentAndExpectationLinesAreSkipped) {
    // Only "scene" and "frames 1" may answer. The line holding just a carriage return counts as
    // blank, and the one after "frames 1" must not become part of the number.
    std::vector<json> answers = run("\n   \n# a comment\nscene\n? {\"scene\":\"fixture\"}\n\r\nframes 1\r\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["scene"], "fixture");
    EXPECT_EQ(answers[1]["ok"], true);
}

TEST_F(DriverTest, QuitEndsTheRunAndLaterLinesAreNotRead) {
    std::vector<json> answers = run("scene\nquit\nframes 5\nscene\n");
    EXPECT_EQ(answers.size(), 2u);
    // Neither "scene" nor "quit" runs a frame, so zero shows that "frames 5" was not carried out.
    EXPECT_EQ(engine.frameCount(), 0u);
}

TEST_F(DriverTest, TheGameQuittingDuringAWaitEndsTheRunWithItsStatus) {
    engine::Lifetime owner;
    // Fires at 100 ms of game time, in the middle of the wait below. The owner has to outlive the
    // run, since its token is what the timer is tied to.
    engine.timers.after(100, [this] { engine.system.exitProcess(3); }, owner.token());
    std::vector<json> answers = run("wait 1000\nscene\n");
    // The interrupted wait still gets its one answer, an error; "scene" after it is not read.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["ok"], false);
    EXPECT_EQ(exitStatus, 3);
    // The clock shows that the wait broke off early and did not run out its 1000 ms first.
    EXPECT_LT(engine.clock.now(), 1000);
}

// The browser page hands the driver one line at a time and runs the frames
// itself; its answers must be the headless loop's, frame for frame.
class LineAtATime : public DriverTest {
protected:
    std::vector<std::string> runEachLine(const std::string& script) {
        std::istringstream none;
        std::ostringstream out;
        // The constructor wants an input stream, but the lines arrive through runLine(), so it
        // gets an empty one. One driver serves the whole script and carries its state, such as
        // having quit, from line to line.
        engine::Driver driver(engine, none, out);
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            driver.runLine(line, [this] { engine.advanceFrame(engine::frameMs); });
        std::vector<std::string> answers;
        // Blank and comment lines write nothing, so there can be fewer answers than lines in the
        // script.
        std::istringstream all(out.str());
        for (std::string line; std::getline(all, line);) answers.push_back(line);
        return answers;
    }
};

TEST_F(LineAtATime, AnswersAsTheHeadlessLoopDoes) {
    const std::string script =
        "scene\nwait 100\n# a note\n\ntap Press\nget pressed\nkey a\nframes 3\nnonsense\n"
        "wait 600\nget timerFired\ntap Go\nscene\n";
    // GoogleTest leaves TestBody() pure virtual, so the empty override is what allows an object of
    // the fixture to be made by hand. The using line opens its protected members to this test. The
    // framework does not call SetUp() on such an object.
    struct Twin : DriverTest {  // the same fixture, run through the stream
        using DriverTest::engine, DriverTest::notes, DriverTest::runLines;
        void TestBody() override {}
    } streamed;
    const std::vector<std::string> expected = streamed.runLines(script);
    // Thirteen lines less the note and the blank one. The fixed count also keeps two empty results
    // from passing as equal.
    ASSERT_EQ(expected.size(), 11u);
    EXPECT_EQ(runEachLine(script), expected);
    // Equal answers could still hide a different number of frames, so the frame counts and the
    // keys received are compared as well.
    EXPECT_EQ(engine.frameCount(), streamed.engine.frameCount());
    EXPECT_EQ(notes.keys, streamed.notes.keys);
}

TEST_F(LineAtATime, AfterQuitOrTheGameEndingEveryLineAnswersAnError) {
    std::vector<std::string> answers = runEachLine("quit\nscene\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "{\"ok\":true}");
    EXPECT_EQ(json::parse(answers[1])["ok"], false);

    engine::Lifetime owner;
    engine.timers.after(100, [this] { engine.system.exitProcess(3); }, owner.token());
    // This call makes a new driver, so the "quit" above does not carry over and the wait really
    // starts before the timer ends the game.
    answers = runEachLine("wait 1000\nscene\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(json::parse(answers[0])["error"], "the game ended before the command finished");
    EXPECT_EQ(json::parse(answers[1])["ok"], false);
    EXPECT_LT(engine.clock.now(), 1000);
}

TEST_F(DriverTest, GameCommandsAreAddedAndMayFail) {
    // Has to be set before runLines(), so that the commands exist when the script is read.
    extend = [this](engine::Driver& d) {
        d.addCommand("state", [this](const engine::Driver::Args&, const std::string&) {
            return json{{"gamePaused", engine.store.get("gamePaused").isTrue()}, {"pace", 2.0}};
        });
        // The return type is spelled out because a lambda cannot deduce one from a braced list.
        d.addCommand("console", [](const engine::Driver::Args& args, const std::string&) -> json {
            // A thrown DriverError becomes an answer with "ok" false and this text, and the next
            // line runs as usual.
            if (!args.empty()) throw engine::DriverError{"console takes no arguments"};
            return {{"rows", json::array()}};
        });
    };
    std::vector<std::string> lines = runLines("state\nconsole extra\nconsole\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"ok\":true,\"gamePaused\":false,\"pace\":2}");  // whole numbers as integers
    std::vector<json> answers;
    for (const std::string& line : lines) answers.push_back(json::parse(line));
    EXPECT_EQ(answers[1], (json{{"ok", false}, {"error", "console takes no arguments"}}));
    EXPECT_EQ(answers[2], (json{{"ok", true}, {"rows", json::array()}}));
}

TEST_F(DriverTest, ScreenshotGoesToTheBackendWithTheWholeFileName) {
    // The name contains a space: everything after the command is one file name and is not split
    // into arguments.
    json answer = runOne("screenshot out/my shot.png");
    EXPECT_EQ(answer["file"], "out/my shot.png");
    EXPECT_EQ(backend.screenshots, std::vector<std::string>{"out/my shot.png"});
}

TEST_F(DriverTest, LogAnswersTheLinesSinceTheLastLog) {
    engine.log.line("first");
    engine.log.line("second");
    // Asking twice in one script shows that the first answer takes the lines and leaves the second
    // empty.
    std::vector<json> answers = run("log\nlog\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["lines"], (json{"first", "second"}));
    EXPECT_EQ(answers[1]["lines"], json::array());
}

TEST_F(DriverTest, AudioAnswersMusicVolumeAndTheSoundsSinceTheLastAudio) {
    engine.audio.playTheme("audio/town.mp3");
    engine.audio.setMusicVolume(0.5f);
    engine.audio.playSound("audio/coin.mp3");
    engine.audio.playSound("audio/coin.mp3");
    // Music and volume are the current state, while the sounds are a list that each answer
    // empties. The same sound played twice is listed twice.
    std::vector<json> answers = run("audio\naudio\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["music"], "audio/town.mp3");
    EXPECT_EQ(answers[0]["volume"], 0.5);
    EXPECT_EQ(answers[0]["sounds"], (json{"audio/coin.mp3", "audio/coin.mp3"}));
    EXPECT_EQ(answers[1]["sounds"], json::array());
    engine.audio.stopMusic();
    // With no music the field is still there but null, which is why the table of answer shapes
    // lets it be null or a value.
    EXPECT_TRUE(runOne("audio")["music"].is_null());
}

}  // namespace
}  // namespace drivertest
