#include "core/value.h"

#include <cstdlib>

namespace engine {

double Value::number(double fallback) const {
    if (isNumber()) return std::get<double>(m_v);
    if (isText()) {
        const std::string& s = std::get<std::string>(m_v);
        if (s.empty()) return fallback;
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (end && *end == '\0') return d;
    }
    return fallback;
}

const std::string& Value::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(m_v) : empty;
}

Value Value::field(const std::string& name) const {
    if (!isRecord() || !record()) return Value();
    auto it = record()->find(name);
    return it == record()->end() ? Value() : it->second;
}

bool Value::operator==(const Value& o) const {
    if (m_v.index() != o.m_v.index()) return false;
    if (isRecord()) return record() == o.record() || (record() && o.record() && *record() == *o.record());
    if (isList()) return list() == o.list() || (list() && o.list() && *list() == *o.list());
    if (isObject()) return object() == o.object();
    return m_v == o.m_v;
}

}  // namespace engine
