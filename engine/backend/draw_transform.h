#pragma once
// The placement of a group's children on the picture: a translation and a
// clockwise rotation, exactly as DisplayObject::contentPosition composes them,
// so what is drawn is where hit tests look, then a uniform scale from content
// units to the pixels of the picture being drawn (1 for the 1724 x 1024
// picture; the window's own when it draws at its own size). Internal to
// engine/backend.
#include <cmath>

namespace engine {

struct Point {
    float x = 0, y = 0;
};

struct DrawTransform {
    float originX = 0, originY = 0;  // picture position of the local origin, in pixels
    float degrees = 0;               // total clockwise rotation
    float cosR = 1, sinR = 0;
    float scale = 1;                 // picture pixels per content unit

    // The frame of the whole tree on a picture of `scale` pixels per content unit.
    static DrawTransform scaled(float scale) {
        DrawTransform t;
        t.scale = scale;
        return t;
    }
    // A local point (content units) on the picture. At scale 1 the sums are
    // those of the unscaled placement, to the last bit.
    Point apply(float x, float y) const {
        const float sx = x * scale, sy = y * scale;
        return {originX + sx * cosR - sy * sinR, originY + sx * sinR + sy * cosR};
    }
    // The frame of a child placed at (x, y) and turned by `childDegrees`.
    DrawTransform child(float x, float y, float childDegrees) const {
        DrawTransform t;
        Point o = apply(x, y);
        t.originX = o.x;
        t.originY = o.y;
        t.degrees = degrees + childDegrees;
        t.scale = scale;
        const double r = double(t.degrees) * M_PI / 180.0;
        t.cosR = float(std::cos(r));
        t.sinR = float(std::sin(r));
        return t;
    }
    bool upright() const { return std::fmod(degrees, 360.0f) == 0; }
};

}  // namespace engine
