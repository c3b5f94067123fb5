#pragma once
// The shared variable store: every scene reads and writes game state here.
// Keys are never enumerated or removed; reading a record or list gives the very
// object stored, so changes to it are seen by every later reader.
#include <string>
#include <unordered_map>

#include "core/value.h"

namespace engine {

class Store {
public:
    void set(const std::string& key, Value v) { m_values[key] = std::move(v); }
    Value get(const std::string& key) const {
        auto it = m_values.find(key);
        return it == m_values.end() ? Value() : it->second;
    }
    bool has(const std::string& key) const { return !get(key).isAbsent(); }
    // Stores v only when the key is absent.
    void setDefault(const std::string& key, Value v) {
        if (!has(key)) set(key, std::move(v));
    }

private:
    std::unordered_map<std::string, Value> m_values;
};

}  // namespace engine
