#include "core/degrees.h"

#include <cmath>

// Only the basic operations (+, -, *, /), which IEEE 754 rounds the same way on
// every target the game is built for, and fmod and round, which are exact. The
// build turns floating-point contraction off, so that no compiler fuses a
// multiply and an add into one differently rounded step.
namespace engine {

namespace {

constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;

// Taylor series to x^17 and x^18: for |x| <= pi/4 the first term left out is
// below 1e-19, far under half an ulp of the results.
double sineNearZero(double x) {
    const double x2 = x * x;
    double p = -1.0 / 355687428096000.0;           // -1/17!
    p = p * x2 + 1.0 / 1307674368000.0;             //  1/15!
    p = p * x2 - 1.0 / 6227020800.0;                // -1/13!
    p = p * x2 + 1.0 / 39916800.0;                  //  1/11!
    p = p * x2 - 1.0 / 362880.0;                    // -1/9!
    p = p * x2 + 1.0 / 5040.0;                      //  1/7!
    p = p * x2 - 1.0 / 120.0;                       // -1/5!
    p = p * x2 + 1.0 / 6.0;                         //  1/3!
    return x - x * x2 * p;
}

double cosineNearZero(double x) {
    const double x2 = x * x;
    double p = -1.0 / 6402373705728000.0;          // -1/18!
    p = p * x2 + 1.0 / 20922789888000.0;            //  1/16!
    p = p * x2 - 1.0 / 87178291200.0;               // -1/14!
    p = p * x2 + 1.0 / 479001600.0;                 //  1/12!
    p = p * x2 - 1.0 / 3628800.0;                   // -1/10!
    p = p * x2 + 1.0 / 40320.0;                     //  1/8!
    p = p * x2 - 1.0 / 720.0;                       // -1/6!
    p = p * x2 + 1.0 / 24.0;                        //  1/4!
    p = p * x2 - 0.5;                               // -1/2!
    return 1.0 + x2 * p;
}

}  // namespace

SineCosine sinCosDegrees(double degrees) {
    if (!std::isfinite(degrees)) return {NAN, NAN};
    // Whole turns off exactly, then the nearest quarter turn: r is within
    // -45..45 degrees of it.
    const double turn = std::fmod(degrees, 360.0);
    const double quarters = std::round(turn / 90.0);
    const double r = (turn - quarters * 90.0) * radiansPerDegree;
    // + 0.0 turns a negated zero into a plain one: cos 90 is 0, not -0.
    const double s = sineNearZero(r) + 0.0, c = cosineNearZero(r);
    switch ((int(quarters) % 4 + 4) % 4) {
        case 0: return {s, c};
        case 1: return {c, -s + 0.0};
        case 2: return {-s + 0.0, -c};
        default: return {-c, s};
    }
}

}  // namespace engine
