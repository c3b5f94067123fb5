#pragma once
// Store values as JSON and back, for the driver's get/set and for save files.
// Records become objects and lists arrays; absent is null; a display object is
// written as {"displayObject":TYPE,"visible":BOOL} (its own visibility flag) and
// a dead one as null. Whole numbers are written as integers, so 3 reads "3".
#include <nlohmann/json.hpp>

#include "core/value.h"

namespace engine {

// A record or list that holds itself (directly or further down) is written once:
// the inner reference to it becomes null, since JSON cannot express the cycle.
nlohmann::json toJson(const Value& v);

// Objects become new records and arrays new lists (never shared with anything
// else). null is absent: a null field is left out of its record, a null element
// stays an absent element of its list.
Value fromJson(const nlohmann::json& j);

// A number as JSON: an integer when it is whole and fits, null when not finite.
nlohmann::json numberToJson(double n);

}  // namespace engine
