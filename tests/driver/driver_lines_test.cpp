// How the driver reads its input: a line too long to hold is answered with an
// error and skipped, and the line after it is read as usual; a line as long as
// the largest value a file can hold still goes through.
#include "driver/line_reader.h"

#include <algorithm>

#include "driver/driver_fixture.h"
#include "files/json_file.h"

namespace drivertest {
namespace {

using nlohmann::json;

// `fillBytes` bytes of `fill`, then `tail`, made as they are read, so a test can
// send a line of any length without holding it.
class GeneratedInput : public std::streambuf {
public:
    GeneratedInput(std::size_t fillBytes, char fill, std::string tail)
        : m_fillLeft(fillBytes), m_chunk(64 * 1024, fill), m_tail(std::move(tail)) {}

protected:
    int_type underflow() override {
        if (m_fillLeft > 0) {
            const std::size_t n = std::min(m_fillLeft, m_chunk.size());
            m_fillLeft -= n;
            setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + n);
        } else if (!m_tailGiven && !m_tail.empty()) {
            m_tailGiven = true;
            setg(m_tail.data(), m_tail.data(), m_tail.data() + m_tail.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::size_t m_fillLeft;
    std::string m_chunk;
    std::string m_tail;
    bool m_tailGiven = false;
};

bool isTooLongAnswer(const json& answer) {
    return answer.value("ok", true) == false && answer.value("error", "").starts_with("line too long");
}

TEST_F(DriverTest, ALineOverTheLimitIsAnsweredWithAnErrorAndTheNextLineRuns) {
    const std::size_t limit = engine::Driver::maxLineBytes;
    struct Case {
        const char* what;
        std::size_t bytes;
        char fill;
    } cases[] = {
        {"zero bytes, as from /dev/zero", limit + (1u << 20), '\0'},
        {"one byte over", limit + 1, 'x'},
    };
    for (const Case& c : cases) {
        GeneratedInput source(c.bytes, c.fill, "\nscene\n");
        std::istream in(&source);
        std::ostringstream out;
        engine::Driver driver(engine, in, out);
        engine::runHeadless(engine, driver);
        std::vector<json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line, nullptr, false));
        ASSERT_EQ(answers.size(), 2u) << c.what;
        EXPECT_TRUE(isTooLongAnswer(answers[0])) << c.what << ": " << answers[0].dump().substr(0, 200);
        EXPECT_EQ(answers[1], (json{{"ok", true}, {"scene", "fixture"}})) << c.what;
    }
}

TEST_F(DriverTest, ASetOfTheLargestValueAFileHoldsFitsInALine) {
    // A JSON text of exactly the files' limit: a string of 16 MiB less its quotes.
    const std::size_t valueBytes = engine::JsonLimits{}.maxBytes;
    const std::string line = "set big \"" + std::string(valueBytes - 2, 'b') + "\"\n";
    ASSERT_LE(line.size() - 1, engine::Driver::maxLineBytes);
    std::vector<json> answers = run(line + "scene\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (json{{"ok", true}}));
    EXPECT_EQ(engine.store.get("big").text().size(), valueBytes - 2);
}

TEST_F(DriverTest, ALineHandedOverWholeIsHeldToTheSameLimit) {
    std::istringstream none;
    std::ostringstream out;
    engine::Driver driver(engine, none, out, 16);
    const auto frame = [this] { engine.advanceFrame(engine::frameMs); };
    driver.runLine("set gold 1234567890", frame);  // 19 bytes
    driver.runLine("scene", frame);
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(isTooLongAnswer(json::parse(first))) << first;
    EXPECT_EQ(json::parse(second), (json{{"ok", true}, {"scene", "fixture"}}));
    EXPECT_TRUE(engine.store.get("gold").isAbsent());
}

TEST(LineReader, SplitsLinesAndSkipsTheRestOfEachLineOverTheLimit) {
    using Read = engine::LineReader::Read;
    struct Case {
        std::string input;
        std::vector<std::pair<Read, std::string>> reads;  // up to and including the end
    } cases[] = {
        {"ab\ncd\n", {{Read::line, "ab"}, {Read::line, "cd"}, {Read::end, ""}}},
        {"ab\ncd", {{Read::line, "ab"}, {Read::line, "cd"}, {Read::end, ""}}},
        {"\n\n", {{Read::line, ""}, {Read::line, ""}, {Read::end, ""}}},
        {"1234\n", {{Read::line, "1234"}, {Read::end, ""}}},
        {"12345\nab\n", {{Read::tooLong, ""}, {Read::line, "ab"}, {Read::end, ""}}},
        {"123456789\n\nab", {{Read::tooLong, ""}, {Read::line, ""}, {Read::line, "ab"}, {Read::end, ""}}},
        {"123456789", {{Read::tooLong, ""}, {Read::end, ""}}},
        {"12345\n12345678\n", {{Read::tooLong, ""}, {Read::tooLong, ""}, {Read::end, ""}}},
        {"", {{Read::end, ""}}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        engine::LineReader reader(in, 4);
        for (const auto& [read, text] : c.reads) {
            std::string line = "left over";
            EXPECT_EQ(reader.next(line), read) << c.input;
            EXPECT_EQ(line, text) << c.input;
        }
    }
}

}  // namespace
}  // namespace drivertest
