/*
 * Checks how command line words become Options, and the help and version texts. Each parsing test
 * goes through parse(), which builds an argc and argv as main would get them and passes back the
 * result and the error text. Good input must give a value, bad input an empty result with an exact
 * message.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Parses the words as if they followed the program's name.
std::optional<quill::Options> parse(std::initializer_list<const char*> words, std::string& error) {
    std::vector<std::string> storage{"quillmarsh"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // Pointers are taken only once storage is complete, since a growing vector may move its
    // strings. storage ends with this function, so the returned Options must not point into it.
    for (auto& s : storage) argv.push_back(s.data());
    return quill::parseOptions(int(argv.size()), argv.data(), error);
}

TEST(OptionsTest, ReadsEveryOption) {
    std::string error;
    auto o = parse({"--headless", "--seed", "4294967295", "--documents", "d", "--resources", "r", "--script", "s",
                    "--record", "rec.txt", "--maker-page", "https://x.example/", "--help", "--version"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    // 4294967295 is 2^32 - 1, the largest 32-bit seed; one more is among the refused values below.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->documents, "d");
    EXPECT_EQ(o->resources, "r");
    EXPECT_EQ(o->script, "s");
    EXPECT_EQ(o->record, "rec.txt");
    EXPECT_EQ(o->makerPage, "https://x.example/");
    EXPECT_TRUE(o->help);
    EXPECT_TRUE(o->version);
}

TEST(OptionsTest, NothingGivenMeansTheDefaults) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless || o->help || o->version || o->seed);
    EXPECT_TRUE(o->record.empty() && o->script.empty());
}

TEST(OptionsTest, BadArgumentsAreOneLineErrors) {
    struct Case {
        std::initializer_list<const char*> words;
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--record"}, "missing value after --record"},
        {{"--seed", "12x"}, "--seed needs a whole number, not \"12x\""},
        {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},          // would wrap to 2^64 - 1
        {{"--seed", "4294967296"}, "--seed needs a whole number, not \"4294967296\""},  // would wrap to 0
        {{"--seed", ""}, "--seed needs a whole number, not \"\""},
    };
    // The word arrays behind the initializer lists live as long as cases, so looping by reference
    // is enough.
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot make this one
        // pass.
        std::string error;
        EXPECT_FALSE(parse(c.words, error)) << *c.words.begin();
        EXPECT_EQ(error, c.error);
    }
}

TEST(OptionsTest, TheHelpNamesEveryOptionAndTheVersionIsTheBuilds) {
    const std::string help = quill::optionsHelp();
    // Each option is looked for together with the name of its value, so "--seed" without its N
    // would fail.
    for (const char* option : {"--headless", "--seed N", "--documents DIR", "--resources DIR", "--script FILE",
                               "--record FILE", "--maker-page URL", "--version", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The help brings its own line end, while the version line is compared whole, with nothing
    // after the version.
    EXPECT_EQ(help.back(), '\n');
    EXPECT_EQ(quill::versionLine(), std::string("quillmarsh ") + QUILLMARSH_TEST_VERSION);
}

}  // namespace
