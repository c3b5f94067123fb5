#pragma once
// The command line: quillmarsh [--headless] [--seed N] [--documents DIR]
// [--resources DIR] [--script FILE] [--record FILE] [--maker-page URL]
// [--version] [--help]. optionsHelp() is the text --help prints.
#include <cstdint>
#include <optional>
#include <string>

namespace quill {

struct Options {
    bool headless = false;
    std::optional<std::uint32_t> seed;
    std::string documents;  // empty: the platform's default
    std::string resources;  // empty: next to the binary, or the installed share folder
    std::string script;     // empty: no script (headless reads standard input)
    std::string record;     // empty: nothing recorded
    std::string makerPage;  // empty: the built-in address
    bool help = false;      // print the help and exit
    bool version = false;   // print the version and exit
};

// Parses argv; on a bad argument returns nothing and sets `error` to one line
// without a trailing newline (e.g. "unknown option --fast").
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

// The usage line and one line per option, ending in a newline.
std::string optionsHelp();
// "quillmarsh VERSION", the version the build was configured with.
std::string versionLine();

}  // namespace quill
