#pragma once
// The command line: quillmarsh [--headless] [--seed N] [--documents DIR]
// [--resources DIR] [--script FILE] [--maker-page URL]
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
    std::string makerPage;  // empty: the built-in address
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

}  // namespace quill
