/*
 * Turns values into JSON and back by recursion through records and lists. On the way out, toJson
 * starts with an empty set of open containers, and write keeps each record or list in it while its
 * contents are being written. On the way back, fromJson builds new containers, and numbers of
 * every JSON kind become doubles.
 */
#include "core/value_json.h"

#include <cmath>
#include <cstdint>
#include <set>

#include "display/display_object.h"

namespace engine {

nlohmann::json numberToJson(double n) {
    if (!std::isfinite(n)) return nullptr;
    // 2^53: past it a double no longer tells neighbouring integers apart.
    constexpr double exactLimit = 9007199254740992.0;
    // The limit also keeps the cast within int64's range: 3.0 goes out as 3, while 2.5 and 1e300
    // stay doubles.
    if (n == std::floor(n) && std::fabs(n) <= exactLimit) return std::int64_t(n);
    return n;
}

namespace {

// `open` holds the containers being written, to cut cycles.
nlohmann::json write(const Value& v, std::set<const void*>& open);

nlohmann::json writeRecord(const Record& r, std::set<const void*>& open) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, field] : r) out[key] = write(field, open);
    return out;
}

nlohmann::json writeList(const List& l, std::set<const void*>& open) {
    nlohmann::json out = nlohmann::json::array();
    for (const Value& element : l) out.push_back(write(element, open));
    return out;
}

nlohmann::json writeObject(const ObjectRef& ref) {
    DisplayObject* o = ref.get();
    if (!o) return nullptr;
    // Read back by fromJson, this is a plain record with two fields, no longer a display object.
    return {{"displayObject", toString(o->type())}, {"visible", o->visible()}};
}

nlohmann::json write(const Value& v, std::set<const void*>& open) {
    if (v.isBool()) return v.boolean();
    if (v.isNumber()) return numberToJson(v.number());
    if (v.isText()) return v.text();
    if (v.isObject()) return writeObject(v.object());
    const void* container = v.isRecord() ? static_cast<const void*>(v.record().get())
                          : v.isList()   ? static_cast<const void*>(v.list().get())
                                         : nullptr;
    // Null for an absent value, an empty pointer, or a container already open further out.
    if (!container || open.count(container)) return nullptr;
    open.insert(container);
    nlohmann::json out = v.isRecord() ? writeRecord(*v.record(), open) : writeList(*v.list(), open);
    // Only the containers around the current value stay open, so a record held by two fields of
    // one parent is written in full both times.
    open.erase(container);
    return out;
}

}  // namespace

nlohmann::json toJson(const Value& v) {
    std::set<const void*> open;
    return write(v, open);
}

Value fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean: return j.get<bool>();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return j.get<double>();
        case nlohmann::json::value_t::string: return j.get<std::string>();
        case nlohmann::json::value_t::object: {
            RecordPtr r = makeRecord();
            for (auto it = j.begin(); it != j.end(); ++it)
                if (!it.value().is_null()) (*r)[it.key()] = fromJson(it.value());
            return r;
        }
        case nlohmann::json::value_t::array: {
            ListPtr l = makeList();
            // Nulls stay as absent elements so that later ones keep their index: [1,null,3] gives
            // three elements.
            for (const auto& element : j) l->push_back(fromJson(element));
            return l;
        }
        default: return Value();
    }
}

}  // namespace engine
