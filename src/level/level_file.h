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

// The whole file, or nothing with the system's reason.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& reason);

// The decoded array, or nothing with a one-line fault (bad JSON, not an array,
// a record's label, colour or position of the wrong type).
std::optional<nlohmann::json> decodeLevel(const std::string& text, std::string& fault);

// The name of an element's kind for the log: object, array, text, number,
// boolean or null.
std::string elementKind(const nlohmann::json& element);

// The box an element of a decoded level stands for: nothing when it is not an
// object, has no label or its colour is none of the five values.
std::optional<BoxRecord> boxFromElement(const nlohmann::json& element);

// Writes text as the whole file; false with the system's reason.
bool writeWholeFile(const std::filesystem::path& file, const std::string& text, std::string& reason);

}  // namespace quill
