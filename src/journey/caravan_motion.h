#pragma once
// The caravan's movement rules, free of any display: headings are degrees, 0 up
// the screen and growing clockwise, never reduced to 0..360 (sin and cos take
// them as they are).
namespace quill {

struct CaravanPose {
    double x = 0, y = 0, rotation = 0;
};

// Content units moved per game-loop tick per unit of pace.
inline constexpr double caravanMovePixels = 1;
inline constexpr double paceStep = 0.5;
inline constexpr double startHeading = 45;

// The arc steers by its own x: the heading is that x read as degrees.
double headingFromArc(double arcX);

// One tick's move: d = caravanMovePixels x pace along the heading.
CaravanPose moveAlongHeading(const CaravanPose& from, double pace);

}  // namespace quill
