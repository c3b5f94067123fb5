// The safe JSON reader: what may stand at a path, how big and how deep a file
// may be, and numbers no double holds.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "files/json_file.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonFault;
using engine::JsonLimits;

// Gives each test a directory of its own, named after the process id and the test, so tests
// running side by side never meet each other's files.
class JsonFileTest : public ::testing::Test {
protected:
    JsonFileTest() {
        dir = fs::temp_directory_path() / ("quillmarsh-json-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run with the same process id would make the mkfifo and
        // symlink calls fail on names that already exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~JsonFileTest() override { fs::remove_all(dir); }

    // Replaces a file of the same name, so loops can reuse one name per case. Binary mode and the
    // string's own length carry every byte over, NUL included, and the temporary stream closes at
    // the end of its statement, before the path is handed to a reader.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    fs::path dir;
};

// Wraps inner in depth arrays: nested(2) gives "[[1]]".
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(std::size_t(depth), '[') + inner + std::string(std::size_t(depth), ']');
}

TEST_F(JsonFileTest, AFileReadsAsItsDocument) {
    const engine::JsonRead read = engine::readJsonFile(write("a.json", R"({"gold":12,"names":["a","b"]})"));
    ASSERT_TRUE(read.json) << read.why;
    EXPECT_EQ(read.fault, JsonFault::none);
    EXPECT_EQ(read.why, "");
    EXPECT_EQ((*read.json)["gold"], 12);
    EXPECT_EQ((*read.json)["names"][1], "b");
}

TEST_F(JsonFileTest, OnlyARegularFileOrALinkToOneIsRead) {
    const fs::path real = write("real.json", "[1]");
    fs::create_directory(dir / "folder");
    // Asserted, because without the FIFO its two cases would only test a missing target.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(real, dir / "link-to-file");
    // This device never reaches an end, so a reader that followed the link and read to the end
    // would not return.
    fs::create_symlink("/dev/zero", dir / "link-to-zero");
    fs::create_symlink(dir / "folder", dir / "link-to-folder");
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    // The target is never created. The link itself exists, which is why the table expects
    // notRegular here but missing for "absent".
    fs::create_symlink(dir / "gone", dir / "dangling");
    struct Case {
        const char* name;
        JsonFault fault;
        const char* why;
    } cases[] = {
        {"link-to-file", JsonFault::none, ""},
        {"absent", JsonFault::missing, "No such file or directory"},
        {"folder", JsonFault::notRegular, "a directory, not a file"},
        {"fifo", JsonFault::notRegular, "a FIFO, not a file"},
        {"link-to-zero", JsonFault::notRegular, "a device, not a file"},
        {"link-to-folder", JsonFault::notRegular, "a directory, not a file"},
        {"link-to-fifo", JsonFault::notRegular, "a FIFO, not a file"},
        {"dangling", JsonFault::notRegular, "a link to nothing"},
    };
    for (const Case& c : cases) {
        // A FIFO without a writer would block an ordinary open for ever.
        const auto start = std::chrono::steady_clock::now();
        const engine::JsonRead read = engine::readJsonFile(dir / c.name);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
        EXPECT_EQ(read.why, c.why) << c.name;
        // A document is present exactly when there is no fault, so callers may test either one.
        EXPECT_EQ(bool(read.json), c.fault == JsonFault::none) << c.name;
    }
}

TEST_F(JsonFileTest, AFileOverTheSizeLimitIsRefusedAndTheRealMapIsFarUnderIt) {
    // Ten bytes and 64 levels. "[1,2,3,45]" is exactly 10 bytes and passes, so the limit is
    // inclusive; one more digit makes 11 and is refused.
    const JsonLimits ten{10, 64};
    EXPECT_TRUE(engine::readJsonFile(write("ten.json", "[1,2,3,45]"), ten).json);
    const engine::JsonRead eleven = engine::readJsonFile(write("eleven.json", "[1,2,3,456]"), ten);
    EXPECT_EQ(eleven.fault, JsonFault::tooLarge);
    EXPECT_EQ(eleven.why, "larger than 10 bytes, more than any real file holds");
    // Text that never was a file is held to the same limit.
    EXPECT_EQ(engine::parseJsonText("[1,2,3,456]", ten).fault, JsonFault::tooLarge);

    const fs::path map = fs::path(QUILLMARSH_ASSETS_DIR) / "level.json";
    // The shipped map could grow a hundredfold and still fit the default limit.
    EXPECT_LT(fs::file_size(map) * 100, JsonLimits{}.maxBytes);
    EXPECT_TRUE(engine::readJsonFile(map).json);
}

TEST_F(JsonFileTest, NestingIsLimitedWhileParsing) {
    // The size limit of 1 MiB is far above these texts, so only the depth of 5 can refuse them.
    const JsonLimits limits{1u << 20, 5};
    // Depth counts the containers open at one time, arrays and objects alike. In
    // "[1,[2],[3,[4,[5,[]]]]]" the array [2] is closed again before the next opens, so the deepest
    // point is 5 and the text passes; one more pair of brackets at the end makes 6. Five unclosed
    // brackets stay within the limit and fail as bad JSON, while the sixth is refused before the
    // missing end is noticed.
    struct Case {
        std::string text;
        JsonFault fault;
    } cases[] = {
        {nested(5), JsonFault::none},
        {nested(6), JsonFault::tooDeep},
        {R"({"a":{"b":{"c":{"d":{"e":1}}}}})", JsonFault::none},
        {R"({"a":{"b":{"c":{"d":{"e":{}}}}}})", JsonFault::tooDeep},
        {"[1,[2],[3,[4,[5,[]]]]]", JsonFault::none},
        {"[1,[2],[3,[4,[5,[[]]]]]]", JsonFault::tooDeep},  // deep only at the end
        {"[[[[[", JsonFault::notJson},                    // unfinished
        {"[[[[[[", JsonFault::tooDeep},                   // deep and unfinished: stops at the depth
    };
    for (const Case& c : cases) {
        const engine::JsonRead read = engine::parseJsonText(c.text, limits);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_EQ(bool(read.json), c.fault == JsonFault::none) << c.text;
        if (c.fault == JsonFault::tooDeep) {
            EXPECT_EQ(read.why, "nested deeper than 5 levels") << c.text;
        }
    }
    // The file that overflowed the stack in the recursive conversion: about
    // 37,000 levels in 75 KB, and ten times that.
    for (int depth : {37000, 370000}) {
        // The object around the arrays adds a level of its own. The larger text is about 740 KB
        // and must stay under the default size limit, or the fault would be tooLarge instead of
        // tooDeep.
        const engine::JsonRead read = engine::readJsonFile(write("deep.json", "{\"size\":" + nested(depth) + "}"));
        EXPECT_EQ(read.fault, JsonFault::tooDeep) << depth;
    }
}

TEST_F(JsonFileTest, NumbersNoDoubleHoldsAndOtherBadTextAreRefused) {
    // The largest double is about 1.8e308, so 1e308 fits and 1e309 does not, with either sign. The
    // 60-digit integer fits no built-in integer type but is accepted, since a double holds it
    // roughly as 1.2e59. Among the bad texts, "[1] 2" has something after a complete document, and
    // the byte 0xff never occurs in UTF-8.
    struct Case {
        const char* text;
        JsonFault fault;
    } cases[] = {
        {"[1e308]", JsonFault::none},
        {"[1e-400]", JsonFault::none},  // underflows to 0, which a double holds
        {"[1e309]", JsonFault::outOfRange},
        {"{\"gold\":-1e309}", JsonFault::outOfRange},
        {"[123456789012345678901234567890123456789012345678901234567890]", JsonFault::none},
        {"", JsonFault::notJson},
        {"[1,", JsonFault::notJson},
        {"[1] 2", JsonFault::notJson},
        {"[\"\xff\"]", JsonFault::notJson},
        {"[NaN]", JsonFault::notJson},
        {"/* c */ [1]", JsonFault::notJson},
    };
    for (const Case& c : cases) {
        const engine::JsonRead read = engine::readJsonFile(write("n.json", c.text));
        EXPECT_EQ(read.fault, c.fault) << c.text << ": " << read.why;
        EXPECT_EQ(bool(read.json), c.fault == JsonFault::none) << c.text;
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the detail in the brackets is left open.
    EXPECT_EQ(engine::parseJsonText("[1e309]").why.rfind("a number out of range (", 0), 0u);
    EXPECT_EQ(engine::parseJsonText("[1,").why.rfind("not valid JSON (", 0), 0u);
}

// The library's reader stops at a NUL byte as if the text ended there; no JSON
// text holds one, so the file and the text are refused wherever it stands.
TEST_F(JsonFileTest, ANulByteAnywhereMakesTheTextInvalid) {
    using namespace std::string_literals;
    // The text is a std::string built with the s suffix because a plain C string would end at the
    // first NUL and lose the bytes these cases are about.
    struct Case {
        std::string text;
        JsonFault fault;
    } cases[] = {
        {"12345\0this is not JSON {{{"s, JsonFault::notJson},
        {"12345\0"s, JsonFault::notJson},
        {"\0"s, JsonFault::notJson},
        {"\0[1]"s, JsonFault::notJson},
        {"[1,2]\0[3]"s, JsonFault::notJson},
        {"{\"a\":\0 1}"s, JsonFault::notJson},
        {"[\"a\0b\"]"s, JsonFault::notJson},     // raw inside a string too
        {"[\"a\\u0000b\"]"s, JsonFault::none},  // written as JSON writes it
    };
    for (const Case& c : cases) {
        // Prints the NUL as an escape, so a failure message shows the whole text.
        const std::string shown = ::testing::PrintToString(c.text);
        const engine::JsonRead file = engine::readJsonFile(write("nul.json", c.text));
        EXPECT_EQ(file.fault, c.fault) << shown << ": " << file.why;
        EXPECT_EQ(bool(file.json), c.fault == JsonFault::none) << shown;
        // The same text goes through both entry points, which must agree on the fault.
        const engine::JsonRead text = engine::parseJsonText(c.text);
        EXPECT_EQ(text.fault, c.fault) << shown << ": " << text.why;
        if (c.fault != JsonFault::none) {
            EXPECT_NE(text.why.find("NUL byte"), std::string::npos) << text.why;
        }
    }
    // The escape decodes to a real NUL inside a string of three characters; comparing std::string
    // objects checks the length and the byte after it too.
    EXPECT_EQ(engine::parseJsonText("[\"a\\u0000b\"]").json->at(0).get<std::string>(), "a\0b"s);
}

}  // namespace
