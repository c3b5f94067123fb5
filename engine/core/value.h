#pragma once
// The values held by the shared variable store: absent, boolean, number, text,
// record, list or a display object. Records and lists are shared by reference:
// copying a Value that holds one copies the reference, never the contents.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/lifetime.h"

namespace engine {

class DisplayObject;
class Value;
// Transparent comparison lets hot paths look fields up without making strings.
using Record = std::map<std::string, Value, std::less<>>;
using List = std::vector<Value>;
using RecordPtr = std::shared_ptr<Record>;
using ListPtr = std::shared_ptr<List>;
using ObjectRef = Handle<DisplayObject>;

class Value {
public:
    Value() = default;  // absent
    Value(bool b) : m_v(b) {}
    Value(int n) : m_v(double(n)) {}
    Value(long n) : m_v(double(n)) {}
    Value(long long n) : m_v(double(n)) {}
    Value(double n) : m_v(n) {}
    Value(const char* s) : m_v(std::string(s)) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(RecordPtr r) : m_v(std::move(r)) {}
    Value(ListPtr l) : m_v(std::move(l)) {}
    Value(ObjectRef o) : m_v(std::make_shared<const ObjectRef>(std::move(o))) {}

    bool isAbsent() const { return m_v.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isNumber() const { return std::holds_alternative<double>(m_v); }
    bool isText() const { return std::holds_alternative<std::string>(m_v); }
    bool isRecord() const { return std::holds_alternative<RecordPtr>(m_v); }
    bool isList() const { return std::holds_alternative<ListPtr>(m_v); }
    bool isObject() const { return std::holds_alternative<ObjectBox>(m_v); }

    // True only for the boolean true (absent, numbers and texts are not "true").
    bool isTrue() const { return isBool() && std::get<bool>(m_v); }
    bool boolean(bool fallback = false) const { return isBool() ? std::get<bool>(m_v) : fallback; }
    // A number, or a text that spells one ("2" reads as 2, as the speed setting needs);
    // fallback otherwise.
    double number(double fallback = 0) const;
    const std::string& text() const;  // "" unless a text
    RecordPtr record() const { return isRecord() ? std::get<RecordPtr>(m_v) : nullptr; }
    // The record itself without touching its reference count; null unless a record.
    Record* recordPtr() const {
        auto* r = std::get_if<RecordPtr>(&m_v);
        return r ? r->get() : nullptr;
    }
    ListPtr list() const { return isList() ? std::get<ListPtr>(m_v) : nullptr; }
    ObjectRef object() const { return isObject() ? *std::get<ObjectBox>(m_v) : ObjectRef(); }

    // Field of a record value; absent when this is not a record or has no such field.
    Value field(std::string_view name) const;
    // The stored field itself, or null: no copy (hot paths such as per-frame rules).
    const Value* findField(std::string_view name) const;

    bool operator==(const Value& o) const;

private:
    // A display object is boxed: a weak handle held directly in the variant makes
    // GCC 12 warn falsely ("maybe uninitialized") wherever a Value is moved.
    using ObjectBox = std::shared_ptr<const ObjectRef>;
    std::variant<std::monostate, bool, double, std::string, RecordPtr, ListPtr, ObjectBox> m_v;
};

inline RecordPtr makeRecord(Record r = {}) { return std::make_shared<Record>(std::move(r)); }
inline ListPtr makeList(List l = {}) { return std::make_shared<List>(std::move(l)); }

// A stored number taken as an int in lo..hi: cut towards zero, one outside the
// range at its nearer end, NaN as `lo`. Every rule that counts with an int reads
// through this, because a variable can hold any double (a save, the driver) and
// converting one outside int's range is undefined.
int clampedInt(double n, int lo, int hi);

// The largest whole number a stored number (a double) holds exactly: 2^53.
// Counts stop there: above it one more could not be added exactly.
inline constexpr std::uint64_t largestExactCount = std::uint64_t(1) << 53;
// `have` plus `gain`, stopping at largestExactCount: a stock or a purse that
// grows past it would hold a value no save could keep.
inline double addedCount(double have, double gain) { return std::min(have + gain, double(largestExactCount)); }

}  // namespace engine
