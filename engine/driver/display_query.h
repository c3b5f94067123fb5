#pragma once
// What the driver sees of the display tree: the objects it lists and the objects
// it may tap by their text or image.
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "display/group.h"
#include "input/input.h"

namespace engine {

// The centre of the object's content bounds: where `tap` and `tapimg` tap.
void contentCentre(const DisplayObject& o, float& x, float& y);

// Whether a tap at the object's centre reaches anything: the object or one of its
// groups answers taps or touches, or a hit test there finds an object that does
// (a label drawn over the button that takes the tap).
bool tappable(const Input& input, const DisplayObject& o);

// Effectively visible objects in drawing order, topmost last: every image, rect
// and text, and the groups that answer taps or touches themselves.
std::vector<const DisplayObject*> listedObjects(const Group& root);

// {"type", "text" or "image", "x", "y" (centre), "w", "h", "alpha", "tappable"},
// in content coordinates; alpha is the effective opacity.
nlohmann::json describeObject(const DisplayObject& o, const Input& input);

// The topmost listed object that matches and is tappable; null when none is.
const DisplayObject* findTapTarget(const Group& root, const Input& input,
                                   const std::function<bool(const DisplayObject&)>& match);

}  // namespace engine
