#pragma once
// The placement of a group's children in content coordinates: a translation and
// a clockwise rotation, exactly as DisplayObject::contentPosition composes them,
// so what is drawn is where hit tests look. Internal to engine/backend.
#include <cmath>

namespace engine {

struct Point {
    float x = 0, y = 0;
};

struct DrawTransform {
    float originX = 0, originY = 0;  // content position of the local origin
    float degrees = 0;               // total clockwise rotation
    float cosR = 1, sinR = 0;

    Point apply(float x, float y) const {
        return {originX + x * cosR - y * sinR, originY + x * sinR + y * cosR};
    }
    // The frame of a child placed at (x, y) and turned by `childDegrees`.
    DrawTransform child(float x, float y, float childDegrees) const {
        DrawTransform t;
        Point o = apply(x, y);
        t.originX = o.x;
        t.originY = o.y;
        t.degrees = degrees + childDegrees;
        const double r = double(t.degrees) * M_PI / 180.0;
        t.cosR = float(std::cos(r));
        t.sinR = float(std::sin(r));
        return t;
    }
    bool upright() const { return std::fmod(degrees, 360.0f) == 0; }
};

}  // namespace engine
