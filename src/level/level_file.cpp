/*
 * Turns level.json into checked data and its elements into boxes. readLevel decodes the file and
 * runs elementFault over the elements, stopping at the first fault, so a level it hands out has
 * passed the type checks that boxFromElement relies on. Both sides use hasLabel and boxImageFor to
 * decide which elements count as boxes, and the two must stay in step. writeWholeFile is the way
 * back to disk and shares only the habit of putting the file's name before a reason.
 */
#include "level/level_file.h"

#include "core/value_json.h"
#include "files/durable_file.h"
#include "files/json_file.h"
#include "platform/paths.h"

namespace quill {

// The contains test has to come before the subscript: on a const json object, operator[] with a
// key that is not there is undefined behaviour.
bool hasLabel(const nlohmann::json& e) { return e.is_object() && e.contains("label") && !e["label"].is_null(); }

namespace {
// The fault of one element, or "" when it may be read.
std::string elementFault(const nlohmann::json& e, std::size_t index) {
    if (!e.is_object()) return "";
    const std::string item = "item " + std::to_string(index) + ": ";
    // Label and colour types are checked even on elements that will be skipped later: a numeric
    // colour is a fault although the element has no label. The position is checked only once label
    // and colour show a real box, so {"label":"a","color":"nosuch"} with an unknown colour passes
    // without x or y.
    if (hasLabel(e) && !e["label"].is_string()) return item + "label is not a text";
    if (e.contains("color") && !e["color"].is_string()) return item + "color is not a text";
    if (!hasLabel(e) || !e.contains("color") || !boxImageFor(e["color"].get<std::string>())) return "";
    if (!e.contains("x") || !e["x"].is_number()) return item + "x is not a number";
    if (!e.contains("y") || !e["y"].is_number()) return item + "y is not a number";
    return "";
}
}  // namespace

LevelRead readLevel(const std::filesystem::path& file) {
    engine::JsonRead read = engine::readJsonFile(file);
    const std::string name = engine::utf8Path(file) + ": ";
    switch (read.fault) {
        case engine::JsonFault::none: break;
        case engine::JsonFault::missing:
        case engine::JsonFault::notRegular:
        case engine::JsonFault::unreadable:
        case engine::JsonFault::tooLarge: return LevelRead{std::nullopt, false, name + read.why};
        // The faults not listed above land here: the file was reached but its content was no good,
        // so readable is true. A new JsonFault value that means the file could not be read must be
        // added to the cases above.
        default: return LevelRead{std::nullopt, true, name + read.why};
    }
    const nlohmann::json& level = *read.json;
    if (!level.is_array()) return LevelRead{std::nullopt, true, name + "not an array of box records"};
    for (std::size_t i = 0; i < level.size(); ++i) {
        // Items are numbered from 1 in the message, so a fault in level[0] reads "item 1: ...".
        const std::string f = elementFault(level[i], i + 1);
        if (!f.empty()) return LevelRead{std::nullopt, true, name + f};
    }
    return LevelRead{std::move(read.json), true, ""};
}

std::string elementKind(const nlohmann::json& element) {
    switch (element.type()) {
        case nlohmann::json::value_t::object: return "object";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::string: return "text";
        case nlohmann::json::value_t::boolean: return "boolean";
        case nlohmann::json::value_t::null: return "null";
        // Takes the signed, unsigned and floating number types together.
        default: return "number";
    }
}

// Expects an element that passed readLevel's checks. The get calls throw on a wrong type, and x
// and y are read without looking whether they exist. The size is not among those checks: it is
// carried over as whatever value it holds, or as a default Value when absent.
std::optional<BoxRecord> boxFromElement(const nlohmann::json& e) {
    if (!hasLabel(e) || !e.contains("color")) return std::nullopt;
    const std::string color = e["color"].get<std::string>();
    if (!boxImageFor(color)) return std::nullopt;
    engine::Value size = e.contains("size") ? engine::fromJson(e["size"]) : engine::Value();
    return BoxRecord{color, e["x"].get<double>(), e["y"].get<double>(), size, e["label"].get<std::string>()};
}

bool writeWholeFile(const std::filesystem::path& file, const std::string& text, std::string& reason) {
    // The same writer as the game's saves: a crash leaves the old map or the
    // new one, and a link or a FIFO in the file's place is refused, not
    // written through or waited on.
    if (engine::replaceFileDurably(file, text, reason)) return true;
    reason = engine::utf8Path(file) + ": " + reason;
    return false;
}

}  // namespace quill
