/*
 * Reads a value as the type the caller wants, giving a fallback, an empty text or an absent value
 * where it holds something else, and compares and clamps values.
 */
#include "core/value.h"

#include <cstdlib>

namespace engine {

double Value::number(double fallback) const {
    if (isNumber()) return std::get<double>(m_v);
    if (isText()) {
        const std::string& s = std::get<std::string>(m_v);
        // strtod would reach the terminator of an empty text too, and so read it as 0.
        if (s.empty()) return fallback;
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // The whole text must be used up: "2" gives 2, "2x" the fallback.
        if (end && *end == '\0') return d;
    }
    return fallback;
}

const std::string& Value::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(m_v) : empty;
}

const Value* Value::findField(std::string_view name) const {
    const Record* r = recordPtr();
    if (!r) return nullptr;
    auto it = r->find(name);
    return it == r->end() ? nullptr : &it->second;
}

Value Value::field(std::string_view name) const {
    const Value* v = findField(name);
    return v ? *v : Value();
}

bool Value::operator==(const Value& o) const {
    if (m_v.index() != o.m_v.index()) return false;
    // The same pointer settles it without walking the contents; two separate records with equal
    // fields are equal too.
    if (isRecord()) return record() == o.record() || (record() && o.record() && *record() == *o.record());
    if (isList()) return list() == o.list() || (list() && o.list() && *list() == *o.list());
    if (isObject()) return object() == o.object();
    return m_v == o.m_v;
}

int clampedInt(double n, int lo, int hi) {
    if (!(n > double(lo))) return lo;  // NaN too
    if (n >= double(hi)) return hi;
    return int(n);  // strictly between two ints here, so in range
}

}  // namespace engine
