#pragma once
// Reading and checking the text of "level.json". The file is a JSON array whose
// object elements are box records; elements that are not objects, that have no
// label or whose colour is unknown are skipped by the reader, but a record whose
// fields have the wrong types makes the whole file unusable.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "level/box_record.h"

namespace quill {

// What reading a level file gave: the decoded array, or a one-line fault that
// names the file. `readable` tells a file whose content was looked at from one
// that could not be read at all (missing, not a regular file, too large,
// unreadable): only the latter leaves the boxes on screen as they were.
struct LevelRead {
    std::optional<nlohmann::json> level;
    bool readable = false;
    std::string fault;
};

// Reads `file` through the engine's safe reader and checks its records (bad
// JSON, too deep, not an array, a record's label, colour or position of the
// wrong type).
LevelRead readLevel(const std::filesystem::path& file);

// Whether an element is an object with a label; a null label is none.
bool hasLabel(const nlohmann::json& element);

// The name of an element's kind for the log: object, array, text, number,
// boolean or null.
std::string elementKind(const nlohmann::json& element);

// The box an element of a decoded level stands for: nothing when it is not an
// object, has no label or its colour is none of the five values.
std::optional<BoxRecord> boxFromElement(const nlohmann::json& element);

// Replaces the whole file with `text` through the engine's durable writer
// (engine/files/durable_file.h): only a regular file or nothing may stand at
// `file`. False with the reason, naming the file.
bool writeWholeFile(const std::filesystem::path& file, const std::string& text, std::string& reason);

}  // namespace quill
