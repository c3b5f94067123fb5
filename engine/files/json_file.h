#pragma once
// Reading a JSON file that a player may have damaged, edited or downloaded:
// level maps, save files, settings. Every JSON file the game reads goes through
// here, so none of them can block, exhaust memory, overflow the stack or throw.
//
// Only a regular file is read (a link is followed only to a regular file); a
// FIFO, a device or a directory is refused without being read. A file larger
// than `maxBytes`, nested deeper than `maxDepth`, holding a number no double
// can hold (1e309) or a NUL byte anywhere is refused too. Nothing here logs: a caller logs one line
// with the file's name and `why` for every refusal (a missing file may be news
// to nobody, which only the caller knows).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

enum class JsonFault {
    none,
    missing,      // nothing at that path (a link to nothing is `notRegular`)
    notRegular,   // a directory, FIFO, device, socket or dangling link
    unreadable,   // exists but cannot be opened or read (permissions, I/O)
    tooLarge,     // more than maxBytes
    notJson,      // a syntax error, invalid UTF-8, trailing text, a NUL byte
    tooDeep,      // arrays and objects nested more than maxDepth levels
    outOfRange,   // a number too large for a double
};

struct JsonLimits {
    // The real map is about 44 KB and a save file a few hundred bytes; 16 MiB
    // still holds some 200,000 editor boxes.
    std::size_t maxBytes = 16u << 20;
    // Levels of arrays and objects, the outermost counting 1. The game's own
    // files use 3; the conversions to store values recurse once per level.
    int maxDepth = 64;
};

struct JsonRead {
    std::optional<nlohmann::json> json;  // the document; empty when refused
    JsonFault fault = JsonFault::none;
    std::string why;  // one line for the log, without the file's name; "" when read
};

// Opens, checks and parses `file`.
JsonRead readJsonFile(const std::filesystem::path& file, const JsonLimits& limits = {});

// Parses JSON text under the same rules (all but the file checks).
JsonRead parseJsonText(const std::string& text, const JsonLimits& limits = {});

}  // namespace engine
