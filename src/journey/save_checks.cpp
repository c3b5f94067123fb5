#include "journey/save_checks.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/value.h"
#include "game/store_keys.h"
#include "journey/journey_texts.h"
#include "journey/stamina.h"

namespace quill {

namespace {
using nlohmann::json;

// The kind of a field and, for numbers, the range the game keeps it in.
struct Rule {
    enum Kind { number, boolean, text } kind;
    double lo = 0, hi = 0;
    bool whole = false;
};

const Rule flag{Rule::boolean}, name{Rule::text};
const Rule count{Rule::number, 0, double(engine::largestExactCount), true};
const Rule coordinate{Rule::number, -largestCoordinate, largestCoordinate};
const Rule points{Rule::number, 0, double(engine::largestExactCount)};  // HP and MP: spells and curses never go below 0
const Rule unicornId{Rule::number, 1, 2147483647, true};  // numbered 1 to the team's size, an int
const Rule stamina{Rule::number, 0, largestStamina};

// The number `j` as a double when the double is the number the text gave;
// nothing when it may not be. Every limit lies within 2^53 of 0, where a double
// holds every whole number, but past it a double no longer tells neighbours
// apart: 9007199254740993 reads as 2^53. So an integer is compared as the
// integer the text wrote, and a number written with a fraction or an exponent
// that reaches 2^53 may be the rounding of one past the limit and is refused
// (the game itself writes 2^53 as an integer).
std::optional<double> exactValue(const json& j) {
    constexpr std::uint64_t limit = engine::largestExactCount;
    if (j.is_number_unsigned()) {
        const std::uint64_t v = j.get<std::uint64_t>();
        return v <= limit ? std::optional<double>(double(v)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        const std::int64_t v = j.get<std::int64_t>();
        const bool exact = v <= std::int64_t(limit) && v >= -std::int64_t(limit);
        return exact ? std::optional<double>(double(v)) : std::nullopt;
    }
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) < double(limit) ? std::optional<double>(v) : std::nullopt;
}

const char* kindName(Rule::Kind k) { return k == Rule::number ? "number" : k == Rule::boolean ? "boolean" : "text"; }

std::string rangeText(const Rule& r) {
    return std::string(r.whole ? "a whole number" : "a number") + " from " + formatNumber(r.lo) + " to " +
           formatNumber(r.hi);
}

// "" or what is wrong with `j` under `rule`, `subject` naming it ("the value", "\"x\"").
std::string fault(const json& j, const Rule& rule, const std::string& subject) {
    const bool kindOk = rule.kind == Rule::number    ? j.is_number()
                        : rule.kind == Rule::boolean ? j.is_boolean()
                                                     : j.is_string();
    if (!kindOk) return subject + " is not a " + kindName(rule.kind);
    if (rule.kind != Rule::number) return "";
    const std::optional<double> v = exactValue(j);
    const bool inRange = v && *v >= rule.lo && *v <= rule.hi && (!rule.whole || *v == std::floor(*v));
    return inRange ? "" : subject + " is not " + rangeText(rule);
}

std::string checkRecord(const json& j, std::initializer_list<std::pair<const char*, Rule>> fields,
                        const std::string& what) {
    if (!j.is_object()) return what + " is not an object";
    for (const auto& [field, rule] : fields) {
        auto it = j.find(field);
        if (it == j.end()) return what + " has no \"" + field + "\"";
        if (std::string f = fault(*it, rule, "\"" + std::string(field) + "\""); !f.empty()) return what + ": " + f;
    }
    return "";
}

std::string checkCaravan(const json& j) {
    return checkRecord(j, {{"x", coordinate}, {"y", coordinate}, {"rotation", coordinate}}, "the caravan");
}

std::string checkCharacters(const json& j) {
    if (!j.is_array()) return "the party is not a list";
    if (j.size() != 5) return "the party holds " + std::to_string(j.size()) + " heroines, not 5";
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string f = checkRecord(j[i],
                                    {{"name", name}, {"isAlive", flag}, {"HP", points}, {"maxHP", points},
                                     {"MP", points}, {"maxMP", points}, {"isCursed", flag}},
                                    "heroine " + std::to_string(i + 1));
        if (!f.empty()) return f;
    }
    return "";
}

std::string checkUnicorns(const json& j) {
    if (j.is_null()) return "";  // saved before the journey first handed over
    if (!j.is_array()) return "the unicorns are not a list";
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string f = checkRecord(j[i], {{"id", unicornId}, {"hp", stamina}, {"alive", flag}},
                                    "unicorn " + std::to_string(i + 1));
        if (!f.empty()) return f;
    }
    return "";
}
}  // namespace

std::string saveValueFault(const std::string& key, const json& j) {
    if (key == keys::caravan) return checkCaravan(j);
    if (key == keys::characters) return checkCharacters(j);
    if (key == keys::unicorns) return checkUnicorns(j);
    if (key == keys::gold || key == keys::HPpotions || key == keys::MPpotions || key == keys::KGofFood)
        return fault(j, count, "the value");
    return "";
}

}  // namespace quill
