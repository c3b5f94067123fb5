#pragma once
// Sine and cosine of an angle in degrees, the same bits on every build. The C
// libraries' sin and cos differ in the last bit for some arguments (glibc, the
// browser's musl and MinGW's each round their own way), and a heading's sine,
// added to the caravan's position tick after tick, would carry that difference
// into the game's state, its save files and a replay's answers.
namespace engine {

struct SineCosine {
    double sin = 0, cos = 1;
};

// Exact (0, 1 or -1) at whole multiples of 90 degrees; elsewhere within two
// ulps of the true value, most often the nearest double. The angle is taken as
// it is, whole turns and all; a non-finite one gives NaN for both.
SineCosine sinCosDegrees(double degrees);

}  // namespace engine
